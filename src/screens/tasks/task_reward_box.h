#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace tallygrid {

class Text;
struct RewardItemInfo;

// One reward of a task's row: its icon and amount, a mark while it can be taken, and another once it is.
class TaskRewardBox : public Component {
public:
    enum class State { Waiting, Ready, Taken };

    void ShowReward(const RewardItemInfo& reward);
    void SetState(State state);
    State GetState() const { return _state; }
    // The caption of the mark that says it can be taken.
    void SetTipText(const std::string& text);
    // Draws the eye to the mark that says it is taken.
    void Splash();

    void Bind(Binder& bind) override;

private:
    Ref<SceneObject> IconCoin;
    Ref<SceneObject> IconDiamond;
    Ref<Text> TxtCount;
    Ref<SceneObject> Tip;
    Ref<Text> TxtTip;
    Ref<CanvasGroup> ObjGet;
    State _state = State::Waiting;
};

// Blinks the part twice, in place of a blink that is still running.
void Flash(CanvasGroup& part);

}  // namespace tallygrid
