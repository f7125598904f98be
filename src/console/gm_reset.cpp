#include "console/gm_reset.h"

#include "client/core/client.h"
#include "client/core/client_screens.h"
#include "engine/gui/gui.h"

namespace tallygrid {

void GMReset::DrawContents() {
    constexpr float Gap = 10;
    gui::Space(Gap);
    if (gui::Button("重置数据")) {
        Client::Ins->ClearData();
        ClientScreens::Ins().ShowTip("重置成功，请重新启动游戏");
    }
    gui::Space(Gap);
}

}  // namespace tallygrid
