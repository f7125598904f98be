#pragma once

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

// The notice that an adventure season begins, on a scroll that unrolls. Both of its buttons start the season:
// one goes to the map, the other rolls the notice up and leaves a bubble over the activity tab.
//
// Handlers: OnClickCheck, OnClickClose.
class ActivityAdventureStartsDialog : public SingleUiBehaviour<ActivityAdventureStartsDialog> {
public:
    // Does nothing while the notice is open.
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    // Unrolls the scroll.
    void PlayOpenScrollAnim();
    void OnClickCheck();
    void OnClickClose();

    Ref<SceneObject> Content;
    Ref<SceneObject> Mask;
};

}  // namespace tallygrid
