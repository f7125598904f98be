/*
 * Carries out the shared steps of dragging a jigsaw piece: Lift and Carry announce the floating
 * copy through events, Carry also previews the slot under it, and Drop lays the piece and
 * celebrates once it is complete. One slot at a time shows a preview, the one held in
 * `shadownIcon`.
 */
#include "screens/jigsaw/piece_drag.h"

#include "game/tasks/task_module.h"
#include "screens/audio/audio_manager.h"
#include "screens/jigsaw/jigsaw_pieces.h"
#include "screens/widgets/event_manager.h"

namespace tallygrid {
namespace {

constexpr const char* ClickSound = "Audio/Click_1";

}  // namespace

void PieceDrag::OnPointerDown(PointerEvent&) {
    AudioManager::PlaySfx(ClickSound);
}

void PieceDrag::OnPointerUp(PointerEvent&) {
    AudioManager::PlaySfx(ClickSound);
}

void PieceDrag::Lift(const JigSawPieceInfo& piece) const {
    EventManager::JigsawItem_OnCellDragBegin.Trigger(Object().WorldPosition(),
                                                     jigsaw_pieces::PictureOf(piece));
}

void PieceDrag::Carry(const JigSawPieceInfo& piece, const PointerEvent& event) {
    const Vec2 copy = event.Position + CopyOffset(event);
    EventManager::JigsawItem_OnCellDraging.Trigger(copy);
    Preview(piece, JigsawPieceInBoardIconInfo::At(copy));
}

void PieceDrag::ClosePreview() {
    // The field is emptied before the slot is told, and with no preview open nothing happens.
    if (const auto previewed = std::exchange(shadownIcon, nullptr)) previewed->CloseShadown();
}

void PieceDrag::Drop(JigSawPieceInfo& piece, JigsawPieceInBoardIconInfo& slot) {
    jigsaw_pieces::Lay(piece, slot.Position());
    slot.Init(piece.JigsawID);
    if (!piece.IsCompleted()) return;
    TaskModule::EventOnCompleteJigsawPiece.Trigger();
    slot.DoEffect();
}

void PieceDrag::Preview(const JigSawPieceInfo& piece, JigsawPieceInBoardIconInfo* slot) {
    if (slot && !slot->CanTake(piece)) return;
    if (slot && !shadownIcon) {
        shadownIcon = slot;
        slot->ShowShadown();
    } else if (slot != shadownIcon.Get()) {
        // Moving straight onto another slot only closes the old preview. The next Carry over the
        // new slot finds none open and shows it.
        ClosePreview();
    }
}

}  // namespace tallygrid
