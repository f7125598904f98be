#pragma once

#include <functional>

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

// Stands on the root of a dialog, beside the dialog's own component, and does its opening and closing. From
// the moment that it starts closing the dialog takes no input, and it closes its own group, if that is still
// open, never whatever is on top.
//
// The object "Content" grows in when the dialog is shown, unless `grow` is false, and takes `shrinkSeconds`
// to go. Handlers: Close, CloseNow.
class Dialog : public UIBehaviour {
public:
    // The dialog that an object or a component belongs to.
    static Dialog& Of(ObjectOf part);

    bool IsClosing() const { return _isClosing; }
    // For a dialog that plays a closing of its own before `CloseNow`. False when it was closing already.
    bool BeginClosing();
    // Shrinks the content, closes, and runs `afterwards`: exactly once, even when something else closes the
    // dialog first. Does nothing when the dialog is closing already.
    void Close(std::function<void()> afterwards = {});
    void CloseNow();

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIClose() override;

private:
    void OnCloseClick() { Close(); }
    void RunAfterwards();

    Ref<SceneObject> _content;
    bool _grows = true;
    float _shrinkSeconds = 0.3f;
    bool _isClosing = false;
    std::function<void()> _afterwards;
};

}  // namespace tallygrid
