/*
 * Offers a button that clears the client's data and reports how that went.
 */
#include "console/gm_reset.h"

#include "client/core/client.h"
#include "client/core/client_screens.h"
#include "engine/gui/gui.h"

namespace tallygrid {
namespace {

constexpr const char* DoneText = "重置成功，请重新启动游戏";
constexpr const char* FailedText = "重置失败，存档未改动，请重新启动游戏";
constexpr float Gap = 10;

}  // namespace

void GMReset::DrawContents() {
    gui::Space(Gap);
    if (gui::Button("重置数据")) {
        // The text is kept in a field so that DrawWithoutClient can still show it when the client
        // is no longer initialised.
        _outcome = Client::Ins->ClearData() ? DoneText : FailedText;
        ClientScreens::Ins().ShowTip(_outcome);
    }
    gui::Space(Gap);
}

void GMReset::DrawWithoutClient() {
    gui::Space(Gap);
    gui::Label(_outcome);
}

}  // namespace tallygrid
