/*
 * Draws one reward and keeps the state it was last given, so that the owning row can ask for it
 * when the box is clicked. The box decides nothing about whether a reward is due.
 */
#include "screens/tasks/task_reward_box.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "engine/widgets/button.h"
#include "game/items/item_data.h"
#include "game/items/item_info.h"

namespace tallygrid {

// A reward that is neither gold nor diamonds shows its amount without an icon.
void TaskRewardBox::ShowReward(const RewardItemInfo& reward) {
    IconCoin->SetActive(reward.Data->ItemType == ItemType::Gold);
    IconDiamond->SetActive(reward.Data->ItemType == ItemType::Diamond);
    TxtCount->SetText("+" + std::to_string(reward.Amount));
}

void TaskRewardBox::SetState(State state) {
    _state = state;
    // The two marks exclude each other, and a waiting box shows neither.
    Tip->SetActive(state == State::Ready);
    ObjGet->Object().SetActive(state == State::Taken);
    Object().Require<Button>().SetDips(state != State::Taken);
}

void TaskRewardBox::SetTipText(const std::string& text) {
    TxtTip->SetText(text);
}

void TaskRewardBox::Splash() {
    Flash(*ObjGet);
}

void TaskRewardBox::Bind(Binder& bind) {
    bind.Field("IconCoin", IconCoin);
    bind.Field("IconDiamond", IconDiamond);
    bind.Field("TxtCount", TxtCount);
    bind.Field("Tip", Tip);
    bind.Field("TxtTip", TxtTip);
    bind.Field("ObjGet", ObjGet);
}

void Flash(CanvasGroup& part) {
    constexpr float FadeSeconds = 0.1f;
    // Repeated clicks would otherwise stack blinks on one alpha. A blink cut short may leave the
    // part half faded, but the new one ends at full alpha.
    tween::Kill(part);
    tween::Sequence(part)
        .Append(tween::Fade(part, 0, FadeSeconds))
        .Append(tween::Fade(part, 1, FadeSeconds))
        .Loops(2);
}

}  // namespace tallygrid
