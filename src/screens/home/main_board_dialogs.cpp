#include "activities/adventure/map/adventure_key_guide_dialog.h"
#include "client/core/client.h"
#include "engine/platform/log.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "screens/home/main_board.h"

namespace tallygrid {

bool MainBoard::IsShowHintialog(bool) {
    return false;
}

void MainBoard::AdventureSettleAccounts() {
    log::Info("冒险结算");
}

void MainBoard::AdventureCheckKeyGuide() {
    log::Info("钥匙引导检测");
    constexpr float LongWaitSeconds = 1800;
    const GameModule& game = *Client::Ins->Game;
    if (game.CurrentMenuType != MenuType::Activity) return;
    if (Client::Ins->Bag->AcquireItemInfo(ItemType::Key_AdventureBox)->Amount == 0) return;
    for (int index = 0; index < std::ssize(game.AdventureBoxList); ++index) {
        if (game.AdventureBoxList[index].GetLeftTime(game.NetworkCurrentTime) > LongWaitSeconds) {
            return AdventureKeyGuideDialog::Show(index);
        }
    }
}

}  // namespace tallygrid
