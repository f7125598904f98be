#pragma once

#include <string>
#include <vector>

#include "engine/widgets/layout.h"
#include "puzzle/board/line_limit.h"

namespace tallygrid {

// The strips of all rows, left of the grid, or of all columns, above it. They keep step with the cells along
// the grid at any zoom, and stay at the edge of the visible area when the grid is moved beyond it.
//
// It stands beside the layout of its strips, on a sibling of the grid. Attribute: isRow.
class ClueStrips : public Component {
public:
    // The most by which the strips' depth and their numbers grow with the zoom.
    static constexpr float texts_MaxScale = 1.5f;

    // Numbers the strips, and notes their sizes and their distance from the grid as those of zoom 1.
    void Init(const SceneObject& grid);
    LineLimit& Strip(int index) const { return *_strips.at(index); }
    void SetClues(const std::vector<std::string>& clues, int fontSize);

    void Resize(float scale);
    // Moves the strips beside the grid. True when that place lies beyond the visible area.
    bool Follow(const SceneObject& grid);
    // Keeps each clue whole in the part of its strip that the other strips leave in sight, or hides it when
    // it does not fit there. The other strips end at `coverEdge` along these strips' run, in the space of
    // their parent, and cover what lies before it: left of it for the columns, above it for the rows.
    void KeepCluesClearOf(float coverEdge);
    // With this the strips leave the visible area with the grid.
    bool ScrollsAway = false;

    void Bind(Binder& bind) override;

private:
    // The axis along which a strip leads away from the grid, and the sign of that way.
    int DepthAxis() const { return _isRow ? 0 : 1; }
    int RunAxis() const { return 1 - DepthAxis(); }
    float Outward() const { return _isRow ? -1 : 1; }
    // How far outward from the middle of the board the strips' side of the grid lies.
    float EdgeOf(const SceneObject& grid) const;

    bool _isRow = true;
    std::vector<Ref<LineLimit>> _strips;
    Vec2 _originalSize{0};
    Vec2 _itemOriginalSize{0};
    float _itemOriginalGap = 0;
    float _gridDistance = 0;
    Vec2 _clueAlignment{0.5f};
    int LimitText_OriginalSize_ = 0;
};

}  // namespace tallygrid
