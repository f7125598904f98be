/*
 * Fills the list with the jigsaws and switches the page's input off and on as piece drags begin
 * and finish.
 */
#include "screens/jigsaw/jigsaw_board.h"

#include "client/core/client.h"
#include "engine/graphics/canvas.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"
#include "screens/widgets/event_manager.h"

namespace tallygrid {

void JigsawBoard::Bind(Binder& bind) {
    bind.Field("PuzzleScroller", PuzzleScroller);
}

void JigsawBoard::OnStart() {
    PuzzleScroller->Content().SetTag("JigSawContent");
    PuzzleScroller->SetItems(Client::Ins->Game->GetAllJigsawData());
    Client::Ins->Game->IsJigsawGuidePlaying = false;

    // Both the end and the cancel event have to restore the input: a drag whose handler is
    // switched off raises only the cancel, and without that listener the page would stay locked.
    EventManager::JigsawItem_OnCellDragBegin.Register(this, [this] { SetTakesInput(false); });
    EventManager::JigsawItem_OnCellDragEnd.Register(this, [this] { SetTakesInput(true); });
    EventManager::JigsawItem_OnCellDragCancel.Register(this, [this] { SetTakesInput(true); });
}

void JigsawBoard::SetTakesInput(bool takesInput) {
    Object().Require<CanvasGroup>().Interactable = takesInput;
}

}  // namespace tallygrid
