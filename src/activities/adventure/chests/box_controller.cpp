/*
 * Draws the progress module's chests into a row of slots and sends each tap to the right dialog.
 * Slot and chest share an index, so a change of the list redraws every slot and clears its state,
 * and the next RefreshBoxLeftTime brings the countdowns and ready labels back. Ready chests hop in
 * step because a single task stops them all, waits and starts them together.
 */
#include "activities/adventure/chests/box_controller.h"

#include <algorithm>

#include "activities/adventure/chests/adventure_box_reward_dialog.h"
#include "activities/adventure/chests/adventure_open_box_dialog.h"
#include "activities/adventure/map/adventure_key_guide_dialog.h"
#include "activities/adventure/shop/activity_adventure_shop_dialog.h"
#include "client/core/client.h"
#include "engine/graphics/text.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/time/s_utility.h"
#include "screens/home/home_flags.h"
#include "screens/shop/vip_dialog.h"

namespace tallygrid {
namespace {

constexpr float RestAfterReturn = 1;

const std::vector<AdventureBox>& Chests() {
    return Client::Ins->Game->AdventureBoxList;
}

}  // namespace

void BoxController::RefreshBoxLeftTime(DateTime curTime) {
    // Without chests the event below is not raised either.
    if (Chests().empty()) return;
    for (size_t index = 0; index < OccupiedSlots(); ++index) {
        const float left = Chests()[index].GetLeftTime(curTime);
        // OnBtnOpenBoxClick applies the same limit, so a chest at 0 or below both looks ready here
        // and opens there.
        if (left > 0) {
            obj_Box[index]->ShowTime(SUtility::Kit_NumToTime(left));
        } else {
            obj_Box[index]->HideTime();
        }
        SetBoxAnimState(index, left <= 0);
    }
    // Raised after the whole row is up to date; the dialog of a waiting chest redraws its time on
    // it.
    EventOnRefreshLeftTime.Trigger();
}

void BoxController::PauseBoxLeftTime() {
    for (size_t index = 0; index < OccupiedSlots(); ++index) obj_Box[index]->ShowTime("--:--");
}

void BoxController::Bind(Binder& bind) {
    bind.Field("obj_Box", obj_Box);
    bind.Field("vipGrid_Lock", vipGrid_Lock);
    bind.Field("vipGrid_Unlock", vipGrid_Unlock);
    bind.Field("obj_BtnBuyVip", obj_BtnBuyVip);
    bind.Field("obj_BtnUnlock", obj_BtnUnlock);
    bind.Field("txt_KeyNum", txt_KeyNum);
    bind.Handler("OnBtnOpenBoxClick", &BoxController::OnBtnOpenBoxClick);
    bind.Handler("OnBtnUnlockClick", &BoxController::OnBtnUnlockClick);
    bind.Handler("OnBtnBuyVipClick", &BoxController::OnBtnBuyVipClick);
    bind.Handler("OnBtnBuyKeyClick", &BoxController::OnBtnBuyKeyClick);
}

void BoxController::OnStart() {
    RefreshVipGrid();
    RefreshBoxState();
    RefreshKeyNum();
    GameModule::EventOnChangeVip.Register(this, &BoxController::RefreshVipGrid);
    GameModule::EventOnRefreshAdventureBoxGrid.Register(this, &BoxController::RefreshVipGrid);
    GameModule::EventOnRefreshAdventureBox.Register(this, &BoxController::RefreshBoxState);
    GameModule::EventOnRefreshKey.Register(this, &BoxController::RefreshKeyNum);
    hasStart = true;
}

void BoxController::OnEnable() {
    // Before OnStart has run, the slots have not been filled and there is no hop to restart.
    if (hasStart) RestartOpenAnim(RestAfterReturn);
}

size_t BoxController::OccupiedSlots() const {
    // Bounds each loop that uses both lists: three slots and two chests give 2, and a chest beyond
    // the last slot is not shown.
    return std::min(obj_Box.size(), Chests().size());
}

void BoxController::RefreshBoxState() {
    for (size_t index = 0; index < obj_Box.size(); ++index) {
        obj_Box[index]->SetChest(index < Chests().size() ? &Chests()[index] : nullptr);
    }
    // A slot may now hold another chest. With the ready flags cleared, the next refresh sees ready
    // chests as newly ready and starts the hop again.
    ResetAllBoxAnimState();
}

// When the VIP week ends, the third slot stays open for as long as it holds a chest.
void BoxController::RefreshVipGrid() {
    GameModule& game = *Client::Ins->Game;
    const bool isVip = Client::Ins->Player->IsVip;
    // For a player without VIP a full row is the test: three chests in three slots keep the last
    // slot open, two close it.
    const bool isOpen = isVip ? game.IsVipGirdUnlock : OccupiedSlots() == obj_Box.size();
    // A slot that closes also loses its stored unlock, so a player who becomes VIP again has to
    // tap the unlock button once more.
    if (!isOpen) game.IsVipGirdUnlock = false;
    vipGrid_Unlock->SetActive(isOpen);
    vipGrid_Lock->SetActive(!isOpen);
    obj_BtnUnlock->SetActive(isVip);
    obj_BtnBuyVip->SetActive(!isVip);
}

void BoxController::RefreshKeyNum() {
    txt_KeyNum->SetText("x" + std::to_string(Client::Ins->Bag->KeyCount()));
}

// A chest that becomes ready joins the others at the end of their hop.
void BoxController::SetBoxAnimState(size_t index, bool state) {
    // Called for each chest at every refresh. Without this return a ready chest would restart the
    // shared hop each time.
    if (obj_Box[index]->IsReady() == state) return;
    obj_Box[index]->SetReady(state);
    if (!state) return;

    float wait = 0;
    // Waits for the longest hop still running: with 0.2 and 0.5 seconds left in two slots, all
    // start again after 0.5.
    for (const Ref<BoxSlot>& slot : obj_Box) wait = std::max(wait, slot->TimeLeftInHop());
    // A hidden row starts no task here; OnEnable does so when the row comes back.
    if (Object().IsActive()) RestartOpenAnim(wait);
}

void BoxController::ResetAllBoxAnimState() {
    anim_TogetherCorotine.Stop();
    for (const Ref<BoxSlot>& slot : obj_Box) slot->ResetAnim();
}

void BoxController::RestartOpenAnim(float waitTime) {
    // Two tasks waiting at once would each start the hop at a time of its own.
    anim_TogetherCorotine.Stop();
    anim_TogetherCorotine = StartTask(WaitOpenAnimTogether(waitTime));
}

Task BoxController::WaitOpenAnimTogether(float waitTime) {
    for (const Ref<BoxSlot>& slot : obj_Box) slot->SetHopping(false);
    co_await Wait::Seconds(waitTime);
    // Readiness is read after the wait, so a slot that stopped being ready in the meantime stays
    // still.
    for (const Ref<BoxSlot>& slot : obj_Box) slot->SetHopping(slot->IsReady());
}

void BoxController::OnBtnOpenBoxClick(int index) {
    GameModule& game = *Client::Ins->Game;
    GameModule::EventOnCompleteAdventureStartGameGuide.Trigger();
    if (AdventureKeyGuideDialog::Ins()) {
        HomeFlags::ReturnHome();
        // Has to be set before the dialog below is shown, which reads it to decide on its key
        // hint.
        game.AdventureKeyGuideState = 1;
    }

    if (index >= std::ssize(Chests())) {
        log::Error("打开的宝箱超出下标");
    } else if (Chests()[index].GetLeftTime(game.NetworkCurrentTime) > 0) {
        AdventureOpenBoxDialog::Show(index);
    } else {
        AdventureBoxRewardDialog::Show(index);
        log::Info("开启宝箱");
    }
}

void BoxController::OnBtnUnlockClick() {
    // Set before RefreshVipGrid, which takes the state of the slot from this flag.
    Client::Ins->Game->IsVipGirdUnlock = true;
    Client::Ins->Save();
    RefreshVipGrid();
    GameModule::EventOnCompleteAdventureStartGameGuide.Trigger();
}

void BoxController::OnBtnBuyVipClick() {
    VipDialog::Show();
}

void BoxController::OnBtnBuyKeyClick() {
    ActivityAdventureShopDialog::show();
}

}  // namespace tallygrid
