/*
 * Starts an adventure level from its tip. StartGame first notes which map and node are played,
 * then passes three gates in order: a guide that is due, a free chest slot, and level data that
 * could be set up.
 */
#include "activities/adventure/map/adventure_cell_tip.h"

#include "activities/adventure/map/activity_adventure_cell.h"
#include "activities/adventure/map/adventure_start_game_guide_board.h"
#include "client/core/client.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"
#include "puzzle/play/game_board.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {

int& AdventureCellTip::SelectedLevel() const {
    return Client::Ins->Game->CurrentSelectLevelIndex;
}

std::vector<std::string> AdventureCellTip::UnchangingLines(const LevelInfo& level) const {
    return {level_lines::Grid(level), level_lines::Difficulty(level)};
}

bool AdventureCellTip::IsShowGuideBoard() {
    return AdventureStartGameGuideBoard::IsDue();
}

void AdventureCellTip::StartGame(Payment) {
    GameModule& game = *Client::Ins->Game;
    const int level = Level().LevelIndex;
    // Written before the gates, so both IDs stay set even when no level starts.
    game.AdventureMapID = Object().GetComponentInParent<ActivityAdventureCell>()->ID();
    game.AdventureCellID = AdventureMap::GetAdventureLevelID(level);

    if (IsShowGuideBoard()) {
        AutoClose();
        GameModule::EventOnShowAdventureStartGameGuide.Trigger();
        return;
    }
    // Reached with full slots only once the fitting guide step is done. The tip stays open under
    // the message.
    if (!game.HasAdventureBoxPlace())
        return CommonTip::Show(LocalizedUtil::T("AdventureCellTip_Box_No_Area"));

    game.InitLevel(level, LevelType::Adventure);
    if (!game.CurrentLevelData) return;
    AutoClose();
    GameBoard::Show(false);
}

}  // namespace tallygrid
