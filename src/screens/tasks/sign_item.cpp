/*
 * Draws one day of the sign-in cycle. SetData fills in the reward counts and marks a day already
 * taken, and SetToday then picks the background, so it has to be called second.
 */
#include "screens/tasks/sign_item.h"

#include "client/core/client.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "game/signin/daily_sign_module.h"

namespace tallygrid {

void SignItem::SetData(const SignItemData& data) {
    bgToday->SetActive(false);
    for (size_t k = 0; k < text_RewardNum.size(); ++k) {
        // The day needs at least as many rewards as the item has texts, or at() throws.
        text_RewardNum[k]->SetText(std::to_string(data.rewards.at(k).Count));
    }
    // With three days taken, days 1 to 3 get the mask.
    if (Client::Ins->Sign->DayNum >= data.DayNum) SetFinishMask();
}

void SignItem::SetFinishMask() {
    if (mask_Finish) mask_Finish->SetActive(true);
}

void SignItem::SetToday(bool isToday) {
    bgNormal->SetActive(!isToday);
    bgToday->SetActive(isToday);
}

void SignItem::Bind(Binder& bind) {
    bind.Field("bgNormal", bgNormal);
    bind.Field("bgToday", bgToday);
    bind.OptionalField("mask_Finish", mask_Finish);
    bind.Field("text_RewardNum", text_RewardNum);
}

}  // namespace tallygrid
