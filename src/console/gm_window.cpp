/*
 * Draws a window through one of two virtual methods, chosen by whether the client is initialised,
 * with the close button after it.
 */
#include "console/gm_window.h"

#include "client/core/client.h"
#include "console/client_gui.h"
#include "engine/gui/gui.h"

namespace tallygrid {

void GMWindow::WinFunc() {
    if (Client::IsInited()) {
        DrawContents();
    } else {
        DrawWithoutClient();
    }
    DrawCloseButton(*this);
}

void DrawCloseButton(const Tracked& owner) {
    gui::FlexibleSpace();
    if (gui::Button("关闭")) ClientGUI::Ins->CloseWindow(owner);
}

}  // namespace tallygrid
