/*
 * Sizes and places the strips of one direction, with the same code for rows and columns by way of
 * a depth axis, a run axis and an outward sign. Init records the measures at zoom 1, and Resize
 * multiplies those rather than the current ones, so repeated zooming adds up no error. Follow then
 * places the strips, and KeepCluesClearOf shifts or hides clues using the sizes and positions that
 * result.
 */
#include "puzzle/board/clue_strips.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void ClueStrips::Init(const SceneObject& grid) {
    _strips.clear();
    for (LineLimit* strip : Object().GetComponentsInChildren<LineLimit>()) {
        strip->SetLine({_isRow, static_cast<int>(_strips.size())});
        strip->SetState(LineFinishState::NotFinish);
        _strips.emplace_back(strip);
    }
    _originalSize = Object().Size();
    _itemOriginalSize = Strip(0).Object().Size();
    _itemOriginalGap = Object().Require<LayoutGroup>().Spacing();
    _clueAlignment = Strip(0).Label().Style().Alignment;

    const int axis = DepthAxis();
    // Measured outward: row strips 100 wide at x = -450, beside a grid 780 wide at 0, give 450 -
    // 50 - 390 = 10.
    _gridDistance = Outward() * Object().LocalPosition()[axis] - _originalSize[axis] / 2 - EdgeOf(grid);
    ScrollsAway = false;
}

void ClueStrips::SetClues(const std::vector<std::string>& clues, int fontSize) {
    LimitText_OriginalSize_ = fontSize;
    for (size_t i = 0; i < _strips.size(); ++i) {
        // Throws when there are fewer clues than strips.
        _strips[i]->SetClues(clues.at(i));
        _strips[i]->Label().SetFontSize(static_cast<float>(fontSize));
    }
}

void ClueStrips::Resize(float scale) {
    const float depthScale = std::min(scale, texts_MaxScale);
    Vec2 growth(scale);
    // At zoom 2 a strip doubles along the grid to match its cells, but its depth grows only 1.5
    // times.
    growth[DepthAxis()] = depthScale;

    Object().SetSize(_originalSize * growth);
    Object().Require<LayoutGroup>().SetSpacing(_itemOriginalGap * scale);
    for (const Ref<LineLimit>& strip : _strips) {
        strip->Object().SetSize(_itemOriginalSize * growth);
        strip->Label().SetFontSize(std::trunc(depthScale * static_cast<float>(LimitText_OriginalSize_)));
    }
}

bool ClueStrips::Follow(const SceneObject& grid) {
    const int axis = DepthAxis();
    const float halfDepth = Object().Size()[axis] / 2;
    const float besideGrid = EdgeOf(grid) + _gridDistance + halfDepth;
    const float atVisibleEdge = Object().Parent()->Size()[axis] / 2 - halfDepth;
    // In a view 1000 wide, strips 150 deep beside a grid edge at 585, with a distance of 10, would
    // lie at 670. That is beyond 425, so they stay at 425 unless they may scroll away.
    const bool isBeyond = besideGrid > atVisibleEdge;

    Vec2 position = grid.LocalPosition();
    position[axis] = Outward() * (isBeyond && !ScrollsAway ? atVisibleEdge : besideGrid);
    Object().SetLocalPosition(position);
    return isBeyond;
}

// Along the run the strips are counted from the covered side: left to right for the columns, top down for the
// rows. The layout puts half a gap before the first strip, as it does between two.
void ClueStrips::KeepCluesClearOf(float coverEdge) {
    const int axis = RunAxis();
    const float toRun = _isRow ? -1 : 1;
    const float run = Object().Size()[axis];
    const float pitch = run / static_cast<float>(_strips.size());
    const float gap = Object().Require<LayoutGroup>().Spacing();
    const float edge = toRun * coverEdge;
    const float first = toRun * Object().LocalPosition()[axis] - run / 2;

    for (size_t i = 0; i < _strips.size(); ++i) {
        Text& label = _strips[i]->Label();
        const float from = first + static_cast<float>(i) * pitch + gap / 2;
        const float to = from + pitch - gap;
        const float length = label.PreferredSize()[axis];
        const bool isCut = edge > from && edge < to;
        // A strip wholly before or wholly past the edge is not cut, and its clue stays on.
        const bool fits = !isCut || to - edge >= length;
        label.Object().SetActive(fits);
        if (!fits) continue;

        // The share of the free room before the clue, counted along the run, for the middle of what is in
        // sight.
        const float before = (edge + to - length) / 2 - from;
        // For a strip from 105 to 195 cut at 130, a clue 50 long gets 32.5 before it, a share of
        // 32.5 / 40 = 0.8125. The divisor is above 0, since a clue that fits the part in sight is
        // shorter than the strip. The -1 stands for the template's own alignment.
        const float share = isCut ? std::clamp(before / (to - from - length), 0.f, 1.f) : -1;
        TextStyle style = label.Style();
        // Rows run down while the axis points up, hence the reversed share.
        style.Alignment[axis] = share < 0 ? _clueAlignment[axis] : _isRow ? 1 - share : share;
        if (style.Alignment != label.Style().Alignment) label.SetStyle(style);
    }
}

float ClueStrips::EdgeOf(const SceneObject& grid) const {
    const int axis = DepthAxis();
    return Outward() * grid.LocalPosition()[axis] + grid.Size()[axis] * grid.Scale()[axis] / 2;
}

void ClueStrips::Bind(Binder& bind) {
    bind.Value("isRow", _isRow);
}

}  // namespace tallygrid
