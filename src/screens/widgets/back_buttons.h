#pragma once

#include "engine/input/input.h"

namespace tallygrid {

// Lets the back key press the button beside it, while its screen is in the top group and no other screen or
// panel covers the button.
class BackKeyButton : public Component, public BackKeyHandler {
public:
    bool OnBackKey() override;
};

// Makes the button beside it, and the back key, close the group that its screen belongs to.
//
// Attribute: destroy.
class MenuBackBtn : public BackKeyButton {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void GoBack();

    bool _destroy = true;
};

}  // namespace tallygrid
