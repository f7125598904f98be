#pragma once

#include "engine/graphics/text.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class ActivityBoard;

// The guide that opens in place of an adventure level while every chest slot is taken. It has three steps,
// each shown until the player has followed it once: open a ready chest, hurry a waiting one, unlock the VIP's
// slot. The chest row tells it when the player has.
class AdventureStartGameGuideBoard : public UIBehaviour {
public:
    // The slots are full, and the step that fits is not done yet.
    static bool IsDue();
    // Does nothing unless it is due.
    static void show(ActivityBoard& board);
    // Frames the chest slot, with the finger on it.
    void FrameSlot(SceneObject& slot);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    // Frames the slot of the step that is due, and tells what to do there.
    void ShowGuideTip();
    void OnCompleteAdventureStartGameGuide();

    Ref<Text> text_GuideTop;
    Ref<ActivityBoard> _activityBoard;
    // The step on display, as the save numbers it.
    int guideProgress = 0;
};

}  // namespace tallygrid
