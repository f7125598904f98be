#pragma once

#include <functional>

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"
#include "puzzle/board/grid_cell.h"
#include "puzzle/model/block_type.h"
#include "puzzle/model/board_line.h"

namespace tallygrid {

// One cell of the first-run tutorial. It takes a mark once, and only when a step allows it.
class BlockGuide : public Component, public GridCell, public PressHandler, public HoverHandler {
public:
    int Row() const override { return _point.x; }
    int Column() const override { return _point.y; }
    void SetBlockIndex(int row, int col) { _point = {row, col}; }

    // Uncovers the cell from the top down.
    void ShowAnim(float animTime, std::function<void()> onComplete = {});

    bool canPaint = false;

    void Bind(Binder& bind) override;
    void OnPointerDown(PointerEvent& event) override { TryPaintBlock(event); }
    void OnPointerEnter(PointerEvent& event) override { TryPaintBlock(event); }

private:
    void TryPaintBlock(const PointerEvent& event);
    // Changes the anchor, and leaves the object where it is.
    static void ResetAnchor(SceneObject& object, Vec2 anchor);

    Ref<SceneObject> ShowMask;
    Ref<SceneObject> Black;
    Ref<SceneObject> X;
    BlockType m_type = BlockType::Empty;
    BLpoint _point;
};

}  // namespace tallygrid
