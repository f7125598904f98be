#include "screens/jigsaw/jigsaw_drag_ctrl.h"

#include "engine/templates/binder.h"
#include "game/progress/game_module.h"
#include "screens/jigsaw/jigsaw_piece_cell.h"
#include "screens/widgets/event_manager.h"

namespace tallygrid {
namespace {

// A finger whose first step after the press goes further sideways than this scrolls the tray. That step
// may be far shorter than the travel that begins a drag, and only it counts: a drag that sets out in small
// steps lifts the piece, however flat it runs.
constexpr float ScrollDistance = 15;
// A finger drops a tray piece a little above its floating copy.
constexpr Vec2 FingerDropOffset{0, PieceDrag::offsetY.y + 10};

}  // namespace

void JigsawDragCtrl::Bind(Binder& bind) {
    bind.Field("contentGO", contentGO);
}

void JigsawDragCtrl::OnBeginDrag(PointerEvent& event) {
    if (_state != JigsawCellState::None) return;
    _finger = event.Finger;
    startPos = event.Position;
    _pieceInfo = Object().Parent()->Require<JigsawPieceCell>().GetPieceInfo();
}

void JigsawDragCtrl::OnDrag(PointerEvent& event) {
    if (event.Finger != _finger) return;
    if (_state == JigsawCellState::None && event.Position != startPos) Decide(event);
    if (_state == JigsawCellState::Scroll) scroller->OnDrag(event);
    if (_state == JigsawCellState::Drag) Carry(*_pieceInfo, event);
}

void JigsawDragCtrl::OnEndDrag(PointerEvent& event) {
    if (event.Finger != _finger || _state == JigsawCellState::None) return;
    if (_state == JigsawCellState::Drag) {
        ClosePreview();
        DropAt(event.Position + (event.FromMouse ? CopyOffset(event) : FingerDropOffset));
        EventManager::JigsawItem_OnCellDragEnd.Trigger();
    }
    scroller->OnEndDrag(event);
    SetState(JigsawCellState::None);
}

void JigsawDragCtrl::OnCreate() {
    scroller = Object().GetComponentInParent<ListView>();
}

void JigsawDragCtrl::Decide(PointerEvent& event) {
    scroller->OnInitializePotentialDrag(event);
    if (std::abs(event.FirstMove.x) > ScrollDistance) {
        SetState(JigsawCellState::Scroll);
        EventManager::JigsawItem_OnCellDragCancel.Trigger();
        scroller->OnBeginDrag(event);
    } else {
        SetState(JigsawCellState::Drag);
        Lift(*_pieceInfo);
    }
}

void JigsawDragCtrl::DropAt(Vec2 screenPoint) {
    if (JigsawPieceInBoardIconInfo* slot = JigsawPieceInBoardIconInfo::At(screenPoint)) {
        if (!slot->CanTake(*_pieceInfo)) return;
        Drop(*_pieceInfo, *slot);
    }
    GameModule::EventOnRefreshJigsawPieceList.Trigger();
    EventManager::jigsawItem_ShadownRefresh.Trigger();
}

void JigsawDragCtrl::SetState(JigsawCellState state) {
    _state = state;
    ResetState();
}

void JigsawDragCtrl::ResetState() {
    contentGO->SetActive(_state != JigsawCellState::Drag);
}

}  // namespace tallygrid
