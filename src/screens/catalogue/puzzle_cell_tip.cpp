/*
 * Supplies the text lines for a catalogue level's tip and carries out its start. The selection
 * lives in the game module, so SelectedLevel hands out a reference that callers can write through.
 * A start reports holiday puzzles, initialises the level, and then either leaves the opening to
 * the home screen's offer or shows the board itself.
 */
#include "screens/catalogue/puzzle_cell_tip.h"

#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"
#include "puzzle/play/game_board.h"
#include "screens/home/main_board.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {
namespace {

constexpr int HalloweenPuzzle = 5;
constexpr int ChristmasPuzzle = 6;

void ReportHolidayStart(GameModule& game, const LevelInfo& level) {
    const int puzzle = level.PuzzleIndex;
    if (puzzle != HalloweenPuzzle && puzzle != ChristmasPuzzle) return;
    // One level of the puzzle in the resolving state is enough to suppress the event. StartGame
    // calls this before InitLevel, so the check sees the states from before this start.
    if (std::ranges::any_of(game.GetLevelInfoByPuzzleID(puzzle), &LevelInfo::isResolving)) return;
    const StatEvent& event =
        puzzle == HalloweenPuzzle ? StatEvent::Level_Halloween_Start : StatEvent::Level_Christmas_Start;
    event.Trigger("id", level.LevelIndex);
}

}  // namespace

int& PuzzleCellTip::SelectedLevel() const {
    return Client::Ins->Game->CurrentSelectLevelIndex;
}

std::vector<std::string> PuzzleCellTip::UnchangingLines(const LevelInfo& level) const {
    return {level_lines::Grid(level), level_lines::Difficulty(level)};
}

std::vector<std::string> PuzzleCellTip::ChangingLines(const LevelInfo& level) const {
    return {
        level_lines::Reward(level),
        level_lines::Consume(level, ReplayCoins),
        LocalizedUtil::T("UI_PUZZLECELLTIP_PIECE") +
            std::to_string(level.isCompleted ? 0 : level.Data->Piece),
    };
}

void PuzzleCellTip::StartGame(Payment payment) {
    GameModule& game = *Client::Ins->Game;
    const LevelInfo& level = Level();
    ReportHolidayStart(game, level);
    game.InitLevel(level.LevelIndex, LevelType::Normal);
    game.CurrentCellTip = this;
    // Without level data nothing opens, though this tip is already stored as the current one.
    if (!game.CurrentLevelData) return;

    const Ref<MainBoard> home = MainBoard::Ins();
    const bool isOffering = home && home->IsShowHintialog(payment == Payment::Stamina);
    // When no home screen exists there can be no offer, and the board opens at once.
    if (!isOffering) GameBoard::Show(payment == Payment::Coins);
    // A level that is continued keeps the starter crosses as they were when it began.
    if (payment == Payment::None && level.isHintOpen != game.IsHintX) {
        // A level begun with the crosses on, while the option is now off, shows Tips_Hint_Close.
        CommonTip::Show(LocalizedUtil::T(level.isHintOpen ? "Tips_Hint_Close" : "Tips_Hint_Open"));
    }
}

}  // namespace tallygrid
