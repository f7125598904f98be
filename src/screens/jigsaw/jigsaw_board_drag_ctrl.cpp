#include "screens/jigsaw/jigsaw_board_drag_ctrl.h"

#include "game/progress/game_module.h"
#include "screens/widgets/event_manager.h"

namespace tallygrid {

void JigsawBoardDragCtrl::OnBeginDrag(PointerEvent&) {
    _held = Slot().Piece();
    if (!_held) return;
    Lift(*_held);
    Slot().ShowEmpty();
}

void JigsawBoardDragCtrl::OnDrag(PointerEvent& event) {
    if (_held) Carry(*_held, event);
}

void JigsawBoardDragCtrl::OnEndDrag(PointerEvent& event) {
    JigSawPieceInfo* piece = std::exchange(_held, nullptr);
    if (!piece) return;
    ClosePreview();

    JigsawPieceInBoardIconInfo* target = JigsawPieceInBoardIconInfo::At(event.Position + CopyOffset(event));
    if (!target) {
        piece->SetPlaced(false);
    } else if (target->CanTake(*piece)) {
        Drop(*piece, *target);
    }
    Slot().Init(Slot().JigSawBoardID);

    // The piece is back in the tray, or it may have been the last one of the picture.
    if (!piece->IsPlaced() || piece->IsCompleted()) GameModule::EventOnRefreshJigsawPieceList.Trigger();
    EventManager::JigsawItem_OnCellDragEnd.Trigger();
    EventManager::jigsawItem_ShadownRefresh.Trigger();
}

// A handler that is switched off, as when its board turns to another jigsaw, never hears of the release.
void JigsawBoardDragCtrl::OnDisable() {
    if (IsEnabled() || !std::exchange(_held, nullptr)) return;
    ClosePreview();
    EventManager::JigsawItem_OnCellDragCancel.Trigger();
}

}  // namespace tallygrid
