#include "screens/catalogue/puzzle_board.h"

#include "client/core/client.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"

namespace tallygrid {

void PuzzleBoard::Bind(Binder& bind) {
    bind.Field("PuzzleScroller", PuzzleScroller);
}

// This cannot wait for the start: on the first run the tutorial covers the home screen at once, and the level
// that it leads to learns from its tile which puzzle it belongs to.
void PuzzleBoard::OnCreate() {
    GameModule::EventOnRefreshPuzzle.Register(this, &PuzzleBoard::RefreshScroller);
    GameModule::EventOnGuideScrollNextPuzzle.Register(this, &PuzzleBoard::ScrollToCurrentPuzzle);
    InitPuzzleListView();
}

void PuzzleBoard::InitPuzzleListView() {
    PuzzleScroller->SetItems(Client::Ins->Game->GetAllPuzzleData());
    ScrollToCurrentPuzzle();
}

void PuzzleBoard::ScrollToCurrentPuzzle() {
    int current = 1;
    for (const PuzzleInfo* puzzle : Client::Ins->Game->GetAllPuzzleInfo()) {
        if (puzzle->IsUnlock) current = puzzle->PuzzleIndex;
    }
    PuzzleScroller->JumpTo(current - 1);
}

}  // namespace tallygrid
