/*
 * Zooms and moves the boards that allow it. OnGesture hands each gesture to its handler; a pinch
 * sets IsScale and a two-finger swipe or the move button sets IsMove, and either flag stops
 * strokes until OnGestureEnd clears both. After each zoom or move the top button group is placed
 * again.
 */
#include "engine/input/input.h"
#include "engine/platform/frame_time.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {
namespace {

constexpr float scale_Min = 0.8f;
// At the highest zoom this many cells take the room of the whole grid.
constexpr float CellsAtMaxScale = 10;
// How far the fingers spread to add 1 to the zoom.
constexpr float PinchPerScale = 300;

}  // namespace

void GameBoard::InitTouch() {
    input::SetGesturesEnabled(true);
    SetBtnHistoryScaleActive(CanZoom());
    RefreshBtnMoveActiveState();
}

void GameBoard::OnGesture(const Gesture& gesture) {
    if (!CanZoom() || CleanConfirmDialog_->IsActiveSelf()) return;
    switch (gesture.Type) {
        case Gesture::Kind::Pinch: OnPinch(gesture); break;
        case Gesture::Kind::TwoFingerSwipe: OnSwipe2Finger(gesture); break;
        case Gesture::Kind::Swipe: OnSwipe(gesture); break;
        case Gesture::Kind::TwoFingerEnd: OnFinger2TouchEnd(gesture); break;
        case Gesture::Kind::SwipeEnd: OnSwipeEnd(gesture); break;
        case Gesture::Kind::TouchUp: OnTouchUp(gesture); break;
    }
}

void GameBoard::OnPinch(const Gesture& gesture) {
    IsScale = true;
    // The first finger may have begun to paint before the second came down, so its marks are taken
    // back.
    CancelOneStep();
    const float scale_Max = static_cast<float>(cur_game->Size()) / CellsAtMaxScale;
    // On a board of 20 the highest zoom is 2. A spread of 150 adds 0.5, so 1 becomes 1.5, and 1.8
    // stops at 2.
    cur_Scale = std::clamp(cur_Scale + gesture.PinchDelta / PinchPerScale, scale_Min, scale_Max);
    // Set silently, because OnHistoryScaleClick would replace the zoom that is being pinched.
    Toggle_HistoryScale_->SetOnSilently(cur_Scale >= 1);
    RefreshBtnMoveActiveState();
    cur_blockManager->ScaleWithScreenPos(cur_Scale, gesture.Position);
    RefreshTopButtonGroupPos();
}

void GameBoard::OnSwipe2Finger(const Gesture& gesture) {
    // Must be set before OnSwipe, which ignores swipes without it.
    IsMove = true;
    CancelOneStep();
    OnSwipe(gesture);
}

void GameBoard::OnSwipe(const Gesture& gesture) {
    if (!IsMove) return;
    cur_blockManager->MoveGameArea(gesture.Delta);
    RefreshTopButtonGroupPos();
}

void GameBoard::OnGestureEnd() {
    // The lift that presses the move button begins the move.
    if (frame_time::FrameCount() == _movePressFrame) return;
    IsScale = false;
    IsMove = false;
    RefreshBtnMoveActiveState();
    cur_blockManager->SaveScaleData();
}

void GameBoard::OnBtn_MovePress() {
    Button_Move_->SetActive(false);
    IsMove = true;
    // Lets OnGestureEnd pass over this one frame. A later lift ends the move and brings the button
    // back.
    _movePressFrame = frame_time::FrameCount();
}

void GameBoard::OnHistoryScaleClick(bool isOn) {
    // Takes the scale from the block manager, so that the next pinch goes on from what is shown.
    cur_Scale = isOn ? cur_blockManager->ScaleWithHistory() : cur_blockManager->CancelScale();
    RefreshBtnMoveActiveState();
    RefreshTopButtonGroupPos();
}

void GameBoard::OnHideRowLimitClick(bool state) {
    cur_blockManager->SetHideRowState(state);
}

void GameBoard::OnHideColLimitClick(bool state) {
    cur_blockManager->SetHideColState(state);
}

void GameBoard::RefreshBtnMoveActiveState() {
    Button_Move_->SetActive(CanZoom() && cur_Scale > 1);
}

// The group sits on the column strips, but never leaves the play area.
void GameBoard::RefreshTopButtonGroupPos() {
    const float stripsTop = cur_blockManager->ColLimit_Layout().ScreenRect().Max.y;
    const float onStrips = BG_->FromScreen({0, stripsTop}).y + topButtonGroup->Height() / 2;
    // The highest centre that keeps the group inside the mask. With a mask 600 high centred on 0
    // and a group 100 high it is 250, so a place of 350 on the strips is lowered to 250.
    const float highest = Mask_->LocalPosition().y + (Mask_->Height() - topButtonGroup->Height()) / 2;
    topButtonGroup->SetLocalPosition({topButtonGroup->LocalPosition().x, std::min(onStrips, highest)});
}

}  // namespace tallygrid
