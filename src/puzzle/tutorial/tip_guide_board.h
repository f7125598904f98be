#pragma once

#include "framework/ui/ui_behaviour.h"
#include "screens/widgets/guide_banner.h"
#include "screens/widgets/guide_finger.h"
#include "screens/widgets/guide_mask.h"

namespace tallygrid {

// The hint tutorial, which lies over the play screen in the guided level. It lets the player touch nothing
// but the hint switch, then one row's clues, one column's, and the switch again; then it hides itself. The
// play screen aims it, and tells it what the player does.
class TipGuideBoard : public SingleUiBehaviour<TipGuideBoard> {
public:
    // Opens it alone on a page. The play screen opens it as a part of its own.
    static void Show();

    void OnChangeTipState(bool isOn);
    // True when this is the tap that the step asks for, whose hint is free.
    bool OnUseTip(bool isRow);
    // For a level that a guided hint has won.
    void End() { Enter(Step::Done); }

    GuideMask& Hole() const { return *_mask; }
    GuideFinger& Finger() const { return *_finger; }

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIResume(bool fromCover) override;

private:
    enum class Step { SwitchOn, TapRow, TapColumn, SwitchOff, Done };

    void Enter(Step step);

    Ref<GuideMask> _mask;
    Ref<GuideFinger> _finger;
    Ref<GuideBanner> obj_GuideTop;
    Step guideProgress = Step::SwitchOn;
};

}  // namespace tallygrid
