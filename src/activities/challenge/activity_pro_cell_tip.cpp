/*
 * Supplies the challenge's part of a level tip: where the selection is kept, which lines it shows,
 * and how play starts.
 */
#include "activities/challenge/activity_pro_cell_tip.h"

#include "client/core/client.h"
#include "game/progress/game_module.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {

// A reference into the game module, so writing to it changes the selection there.
int& ActivityProCellTip::SelectedLevel() const {
    return Client::Ins->Game->CurrentSelectLevelProIndex;
}

std::vector<std::string> ActivityProCellTip::UnchangingLines(const LevelInfo& level) const {
    return {level_lines::Grid(level)};
}

std::vector<std::string> ActivityProCellTip::ChangingLines(const LevelInfo& level) const {
    return {level_lines::Reward(level), level_lines::Consume(level, ReplayCoins)};
}

void ActivityProCellTip::StartGame(Payment) {
    GameModule& game = *Client::Ins->Game;
    game.InitLevel(Level().LevelIndex, LevelType::Challenge);
    game.CurrentChallengeCellTip = this;
    // The board opens only if InitLevel has left level data to play.
    if (game.CurrentLevelData) GameBoard::Show(false);
}

}  // namespace tallygrid
