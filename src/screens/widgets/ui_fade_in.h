#pragma once

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

// Fades its screen in from dark when it is shown, and again when a page that covered it closes.
//
// Attribute: onlyOnResume.
class UIFadeIn : public UIBehaviour {
public:
    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIResume(bool fromCover) override;

private:
    bool onlyOnResume = false;
};

}  // namespace tallygrid
