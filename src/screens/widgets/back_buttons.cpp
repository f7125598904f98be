/*
 * Turns the back key into a click on the button of the same object, and lets one kind of button
 * close its screen's group. Key and press both go through OnClick, so they can't behave
 * differently.
 */
#include "screens/widgets/back_buttons.h"

#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "engine/widgets/button.h"

namespace tallygrid {

bool BackKeyButton::OnBackKey() {
    const Button& button = Object().Require<Button>();
    const bool isOnTop = ModMenu::Ins()->GroupOf(Object()) == ModMenu::Ins()->TopGroup();
    // A press at the button's center must land on this very object, which fails when something
    // covers it.
    const bool isUncovered = input::PressTargetAt(Object().ScreenRect().Center()) == &Object();
    if (!isOnTop || !isUncovered || !button.IsInteractable()) return false;
    button.OnClick.Emit();
    return true;
}

void MenuBackBtn::Bind(Binder& bind) {
    bind.Value("destroy", _destroy);
}

void MenuBackBtn::OnCreate() {
    Object().Require<Button>().OnClick.Connect(this, &MenuBackBtn::GoBack);
}

void MenuBackBtn::GoBack() {
    ModMenu::Ins()->Close(ModMenu::Ins()->GroupOf(Object()), _destroy);
}

}  // namespace tallygrid
