/*
 * Zooms and pans the grid, then brings the clue strips and the corner into line with it. A change
 * of scale goes through ResetLineLimitPos, which resizes the strips before placing them; a mere
 * move or a change of pinning needs only PlaceStrips.
 */
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {

void BlockManager::ScaleWithScreenPos(float target_Scare, Vec2 center_ScreenPos) {
    const Vec2 inGrid = BlockArea->FromScreen(center_ScreenPos);
    // Needs the old scale, so it comes before SetScale. With the grid at 0 and the point at 100 in
    // it, going from 1 to 1.5 moves the grid to -50, and -50 + 100 * 1.5 is still 100.
    const Vec2 targetPos = BlockArea->LocalPosition() + inGrid * (Scale() - target_Scare);
    BlockArea->SetScale(target_Scare);
    SetGameAreaPosWithBound(targetPos);
    ResetLineLimitPos();
}

void BlockManager::MoveGameArea(Vec2 deltaPos) {
    SetGameAreaPosWithBound(BlockArea->LocalPosition() + deltaPos);
    PlaceStrips();
}

// The grid's top left corner can come as far as the middle of the visible area, and its bottom right corner
// to half way between the middle and that corner of the area.
void BlockManager::SetGameAreaPosWithBound(Vec2 targetPos) {
    const Vec2 halfGrid = BlockArea->Size() * Scale() / 2.f;
    const Vec2 quarterView = Object().Size() / 4.f;
    const Vec2 lowest{quarterView.x - halfGrid.x, -halfGrid.y};
    const Vec2 highest{halfGrid.x, halfGrid.y - quarterView.y};
    // The upper bound is applied last and so wins where a grid smaller than a quarter of the view
    // makes the lowest exceed the highest.
    for (const int axis : {0, 1})
        targetPos[axis] = std::min(std::max(targetPos[axis], lowest[axis]), highest[axis]);
    BlockArea->SetLocalPosition(targetPos);
}

void BlockManager::ResetLineLimitPos() {
    RowLimit_Layout_->Resize(Scale());
    ColLimit_Layout_->Resize(Scale());
    PlaceStrips();
}

void BlockManager::SetRowLimitPos() {
    // Follow also reports a strip that is set to scroll away, so the button stays on offer while
    // the grid is out that far.
    GameBoard::Ins()->SetBtnHideRowActive(RowLimit_Layout_->Follow(*BlockArea));
}

void BlockManager::SetColLimitPos() {
    GameBoard::Ins()->SetBtnHideColActive(ColLimit_Layout_->Follow(*BlockArea));
}

void BlockManager::PlaceStrips() {
    SetRowLimitPos();
    SetColLimitPos();

    const SceneObject& rows = RowLimit_Layout_->Object();
    const SceneObject& columns = ColLimit_Layout_->Object();
    // Reads the strips' new places and sizes, so both kinds must have been placed first.
    Corner->SetSize({rows.Width(), columns.Height()});
    Corner->SetLocalPosition({rows.LocalPosition().x, columns.LocalPosition().y});
    // The y axis points up: the column strips cover the rows down to their lower edge, and the row
    // strips cover the columns up to their right edge.
    RowLimit_Layout_->KeepCluesClearOf(columns.LocalPosition().y - columns.Height() / 2);
    ColLimit_Layout_->KeepCluesClearOf(rows.LocalPosition().x + rows.Width() / 2);
}

void BlockManager::SetHideRowState(bool state) {
    RowLimit_Layout_->ScrollsAway = state;
    PlaceStrips();
}

void BlockManager::SetHideColState(bool state) {
    ColLimit_Layout_->ScrollsAway = state;
    PlaceStrips();
}

void BlockManager::SaveScaleData() {
    // At zoom 1 or below, the view remembered earlier is kept.
    if (Scale() > 1) _savedView = {Scale(), BlockArea->LocalPosition()};
}

float BlockManager::ShowView(const View& view) {
    BlockArea->SetScale(view.Scale);
    BlockArea->SetLocalPosition(view.CenterPos);
    ResetLineLimitPos();
    return view.Scale;
}

}  // namespace tallygrid
