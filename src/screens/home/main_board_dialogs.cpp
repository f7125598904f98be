#include "activities/adventure/map/adventure_key_guide_dialog.h"
#include "activities/adventure/settlement/activity_adventure_end_dialog_iap.h"
#include "activities/adventure/settlement/activity_adventure_end_dialog_no_iap.h"
#include "activities/adventure/settlement/activity_adventure_end_dialog_no_reward.h"
#include "client/core/client.h"
#include "engine/platform/log.h"
#include "framework/util/date_time_ext.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "puzzle/play/game_board.h"
#include "puzzle/tutorial/hint_dialog.h"
#include "screens/home/main_board.h"

namespace tallygrid {
namespace {

// Wins in a row with the starter crosses, or levels given up without them, before the game speaks of them.
constexpr int LevelsBeforeOffer = 3;
// A key is worth pointing out for a chest that has longer to wait than this.
constexpr float LongWaitSeconds = 1800;

std::vector<bool> ChestsLockedAtEnd(const GameModule& game) {
    const DateTime end = DateTimeExt::ToDateTime(game.ActivityAdventureEndTime);
    std::vector<bool> boxLockState;
    for (const AdventureBox& chest : game.AdventureBoxList)
        boxLockState.push_back(chest.GetLeftTime(end) > 0);
    return boxLockState;
}

HintDialog& OpenHintDialog(HintDialog::Mode mode) {
    HintDialog::Show(mode);
    HintDialog& dialog = *HintDialog::Ins();
    dialog.callBack = [] { GameBoard::Show(false); };
    return dialog;
}

bool OfferToSwitchOff(GameModule& game) {
    if (!game.IsHintX || !game.HintOpen) return false;
    game.ChangeHintOpen();
    HintDialog& dialog = OpenHintDialog(HintDialog::OfferOff);
    dialog.guideCallBack = [] { MainBoard::SetIsGuideClose(true); };
    dialog.guideBack = [] { MainBoard::IsClose = true; };
    MainBoard::ResetPassLevelCount();
    return true;
}

// A new level simply gets them; for one that is under way or replayed, the player is asked.
bool OfferToSwitchOn(GameModule& game, bool isFirst) {
    if (!game.HintClose || (!isFirst && game.IsHintX)) return false;
    if (isFirst) game.ChangeIsHintX(true);
    HintDialog& dialog = OpenHintDialog(isFirst ? HintDialog::Notice : HintDialog::OfferOn);
    dialog.guideCallBack = [] { MainBoard::SetIsFirstOpen(true); };
    game.ChangeHintClose();
    MainBoard::ResetExitGameCount();
    return true;
}

}  // namespace

bool MainBoard::IsShowHintialog(bool isFirst) {
    GameModule& game = *Client::Ins->Game;
    if (PassLevelCount >= LevelsBeforeOffer) return OfferToSwitchOff(game);
    return ExitGameCount >= LevelsBeforeOffer && OfferToSwitchOn(game, isFirst);
}

void MainBoard::AdventureSettleAccounts() {
    log::Info("冒险结算");
    // A second dialog would pay the same chests again.
    if (SettlementDialog::Ins()) return;

    const std::vector<bool> boxLockState = ChestsLockedAtEnd(*Client::Ins->Game);
    const auto locked = std::ranges::count(boxLockState, true);
    log::Info("锁着宝箱的数量：{}", locked);
    const int keys = Client::Ins->Bag->KeyCount();
    if (boxLockState.empty() && keys == 0) {
        ActivityAdventureEndDialog_NoReward::Show();
    } else if (keys < locked) {
        ActivityAdventureEndDialog_IAP::Show(boxLockState);
    } else {
        ActivityAdventureEndDialog_NoIAP::Show(boxLockState);
    }
}

void MainBoard::AdventureCheckKeyGuide() {
    log::Info("钥匙引导检测");
    const GameModule& game = *Client::Ins->Game;
    if (game.CurrentMenuType != MenuType::Activity || Client::Ins->Bag->KeyCount() == 0) return;
    for (int index = 0; index < std::ssize(game.AdventureBoxList); ++index) {
        if (game.AdventureBoxList[index].GetLeftTime(game.NetworkCurrentTime) > LongWaitSeconds) {
            return AdventureKeyGuideDialog::Show(index);
        }
    }
}

}  // namespace tallygrid
