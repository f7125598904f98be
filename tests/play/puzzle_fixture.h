#pragma once

#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "play/play_fixture.h"
#include "puzzle/model/game_data.h"

namespace tallygrid {

// The whole game, for scenarios in which a level is played. Cells are {row, column}.
class PuzzleFixture : public PlayFixture {
protected:
    static GameModule& Progress() { return *Client::Ins->Game; }
    static BagItemInfo& Coins() { return *Client::Ins->Bag->AcquireItemInfo(ItemType::Gold); }

    // The first normal level of that side, the guided one aside.
    static int LevelOfSide(int side);
    // Starts the level free of charge, as if its tip had been used, over whatever is on display.
    void OpenLevel(int id, LevelType type = LevelType::Normal);

    // Of the open play screen. They throw when there is none.
    static const GameData& Puzzle();
    static Vec2 CenterOfCell(BLpoint cell);
    // The marks on display, row by row: '#' filled, 'x' crossed, '.' empty.
    static std::vector<std::string> Marks();

    void TapCell(BLpoint cell) { Game().Tap(CenterOfCell(cell)); }
    // Presses, moves to `to` in a single step, and lifts.
    void Stroke(BLpoint from, BLpoint to);
    // Fills the picture's missing cells with strokes, which starts the win. The board must be in fill mode,
    // uncovered and wholly in sight, without a wrong mark.
    void SolveLevel();
    // After a win: waits until the finish dialog offers Continue, and presses it.
    void AwaitContinue();
    void ContinueHome();

    // Scrolls the activity page on display until that card stands in the middle of it, or as near as the page
    // goes.
    void ScrollToCard(std::string_view card);

    // From the first-run tutorial's first step to the press of its last button.
    void PlayThroughTutorial();
    // The four taps of the guided level's hint tutorial.
    void FollowHintTutorial();
};

}  // namespace tallygrid
