#include "client/core/client.h"
#include "engine/platform/log.h"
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
}

}  // namespace tallygrid
