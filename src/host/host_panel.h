#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tallygrid {

// The root of one of the desktop host's panels. It closes once, by its handler "Accept", or by "Dismiss" or
// the back key.
class HostPanel : public Component, public BackKeyHandler {
public:
    Signal<> OnOpened;
    // With true when it was accepted.
    Signal<bool> OnClosed;

    void Accept() { Close(true); }
    void Dismiss() { Close(false); }

    void Bind(Binder& bind) override;
    bool OnBackKey() override;

protected:
    void OnStart() override { OnOpened.Emit(); }

private:
    void Close(bool isAccepted);
};

}  // namespace tallygrid
