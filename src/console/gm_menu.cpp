/*
 * Runs a strip of buttons, one for each window, and keeps track of the chosen window. OnUpdate
 * watches the key and the touches, WinFunc draws the strip, and a new choice goes to Select, which
 * closes the previous window before it shows the next. ClientGUI holds the open state, so the menu
 * asks it rather than keeping a flag.
 */
#include "console/gm_menu.h"

#include <utility>

#include "client/core/client.h"
#include "console/client_gui.h"
#include "console/gm_bag.h"
#include "console/gm_player.h"
#include "console/gm_reset.h"
#include "engine/gui/gui.h"

namespace tallygrid {
namespace {

constexpr float StripHeight = 100;
constexpr float StripPadding = 20;
constexpr int ButtonsPerRow = 5;
constexpr int TogglingFingers = 3;

}  // namespace

// A button's place in _btnList is its window's index in _list, so both grow together.
void GMMenu::AddWindow(std::string name, std::unique_ptr<GMWindow> obj) {
    _btnList.push_back(std::move(name));
    _list.push_back(std::move(obj));
}

void GMMenu::OnStart() {
    AddWindow("玩家", std::make_unique<GMPlayer>());
    AddWindow("背包", std::make_unique<GMBag>());
    AddWindow("重置", std::make_unique<GMReset>());
}

void GMMenu::OnUpdate() {
    if (input::KeyWentDown("F1")) Toggle();

    const int touchCount = input::TouchCount();
    // Reacts to a change in the count, so fingers held still do not toggle again in the next
    // frame: 2 to 3 toggles, 3 to 3 does not.
    if (std::exchange(_lastTouchCount, touchCount) != touchCount && touchCount >= TogglingFingers) Toggle();

    // A window's own close button does not tell the menu. The test for NoneSelected comes first
    // because -1 is no index.
    if (_selected != NoneSelected && !ClientGUI::Ins->IsWindowOpen(*_list[_selected]))
        _selected = NoneSelected;
}

void GMMenu::OnDisable() {
    if (ClientGUI::Ins) ClientGUI::Ins->CloseWindow(*this);
}

bool GMMenu::OnBackKey() {
    if (!ClientGUI::Ins->IsWindowOpen(*this)) return false;
    ClientGUI::Ins->CloseWindow(*this);
    return true;
}

void GMMenu::Toggle() {
    if (ClientGUI::Ins->IsWindowOpen(*this)) {
        ClientGUI::Ins->CloseWindow(*this);
    } else {
        ClientGUI::Ins->ShowWindow(*this, false);
    }
}

void GMMenu::OnWinOpen() {
    DockAtBottom();
}

void GMMenu::OnWinClose() {
    ClientGUI::Ins->ShowGUI = false;
}

void GMMenu::DockAtBottom() {
    const ClientGUI& host = *ClientGUI::Ins;
    const Vec2 corner(host.OriginPos().x, host.VisibleSize().y - StripHeight);
    Window.WinRect = {corner, corner + Vec2(host.VisibleSize().x, StripHeight)};
}

void GMMenu::WinFunc() {
    // The screen may have changed its size.
    DockAtBottom();
    if (Client::IsInited()) {
        const float width = Window.WinRect.Width() - StripPadding;
        const int choice = gui::SelectionGrid(_selected, _btnList, ButtonsPerRow, width);
        if (choice != _selected) Select(choice);
    } else {
        gui::Label("Client\n未初始化");
    }
    DrawCloseButton(*this);
}

void GMMenu::Select(int choice) {
    ClientGUI& host = *ClientGUI::Ins;
    if (_selected != NoneSelected) host.CloseWindow(*_list[_selected]);
    GMWindow& chosen = *_list[choice];
    // On a refusal _selected still names the window closed above, and the next OnUpdate clears it.
    if (!host.ShowWindow(chosen, false)) return;
    _selected = choice;
    // Half the strip is 50 units, so the window is centred in the space above the strip.
    chosen.Window.CenterOn(host.CenterPos() - Vec2(0, StripHeight / 2));
}

}  // namespace tallygrid
