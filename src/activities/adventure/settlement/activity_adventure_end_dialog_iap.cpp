/*
 * Offers the full reward for money when keys are missing, and a smaller panel with the recovery to
 * those who decline. The number of missing keys picks one row of the offer table, and that same
 * row index serves the prices on display, the product and the statistics. Paying hands out the
 * full reward; declining swaps the panels, and the second one settles for the recovery.
 */
#include "activities/adventure/settlement/activity_adventure_end_dialog_iap.h"

#include <algorithm>
#include <array>

#include "activities/adventure/chests/chest_picture.h"
#include "client/core/client.h"
#include "client/purchase/iap_module.h"
#include "client/startup/mod_menu.h"
#include "engine/animation/tween.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"
#include "screens/shop/purchase.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

constexpr float PanelGrowSeconds = 0.3f;

// The texts are typed in, not calculated, so a new price needs a new share: 0.99 of 1.99 is about
// 50%.
struct Offer {
    const char* OriPrice;
    const char* CurPrice;
    // The share of the old price that is paid, not the share taken off.
    const char* Discount;
    // A constexpr table can refer to these events only because they have static storage, which
    // also keeps the pointers passed to a purchase valid.
    const StatEvent& Click;
    const StatEvent& Finish;
};

// For one, two and three missing keys.
constexpr std::array<Offer, 3> Offers{{
    {"$1.99", "$0.99", "50%", StatEvent::LackKey1_Buy_Click, StatEvent::LackKey1_Buy_Finish},
    {"$2.99", "$1.99", "67%", StatEvent::LackKey2_Buy_Click, StatEvent::LackKey2_Buy_Finish},
    {"$3.99", "$2.99", "75%", StatEvent::LackKey3_Buy_Click, StatEvent::LackKey3_Buy_Finish},
}};

}  // namespace

void ActivityAdventureEndDialog_IAP::Show(const std::vector<bool>& boxLockState) {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/ActivityAdventureEndDialog_IAP"}, {boxLockState});
}

void ActivityAdventureEndDialog_IAP::Bind(Binder& bind) {
    bind.Field("obj_DialogFirst", obj_DialogFirst);
    bind.Field("obj_DialogSecond", obj_DialogSecond);
    bind.Field("Chests", _chests);
    bind.Field("Recovery", _recovery);
    bind.Field("FullReward", _fullReward);
    bind.Field("img_boxGrid", img_boxGrid);
    bind.Field("txt_KeyLackOpen", txt_KeyLackOpen);
    bind.Field("txt_Discount", txt_Discount);
    bind.Field("txt_OriginPrice", txt_OriginPrice);
    bind.Field("txt_CurrentPrice", txt_CurrentPrice);
    bind.Handler("OnBtnFullRewardClick", &ActivityAdventureEndDialog_IAP::OnBtnFullRewardClick);
    bind.Handler("OnBtnOpenRecoveryDialogClick",
                 &ActivityAdventureEndDialog_IAP::OnBtnOpenRecoveryDialogClick);
    bind.Handler("OnBtnRecoveryClick", &ActivityAdventureEndDialog_IAP::OnBtnRecoveryClick);
}

void ActivityAdventureEndDialog_IAP::OnUIShow(const Args& args) {
    // The base class goes first, since both calls below rely on the settlement and the lock
    // states.
    SettlementDialog::OnUIShow(args);
    InitRewardNum();
    InitProduct();
}

// One missing key gives 0, three give 2, and five are capped at 2 as well. At least one key must
// be missing: zero would give -1, and Offers.at throws on that.
int ActivityAdventureEndDialog_IAP::OfferIndex() const {
    return std::min(KeyNum_lack(), static_cast<int>(Offers.size())) - 1;
}

void ActivityAdventureEndDialog_IAP::InitRewardNum() {
    for (const Ref<SettledChests>& row : _chests) row->Show(_boxLockState, _settlement->KeyNum());
    for (const Ref<RewardAmounts>& amounts : _recovery) amounts->Show(_settlement->Recovery());
    _fullReward->Show(_settlement->FullReward());
    const std::vector<AdventureBox>& chests = Client::Ins->Game->AdventureBoxList;
    // With several chests, or none, the picture set in the template stays.
    if (chests.size() == 1) img_boxGrid->SetSprite(ChestPicture(chests.front().BoxID));

    log::Info("缺少的钥匙数量：{}", KeyNum_lack());
    // This shows the true count, not the capped one: with five keys missing it says x5 beside the
    // third offer.
    txt_KeyLackOpen->SetText(LocalizedUtil::T(LString::ActivityAdventureEndDialog_IAP_KeyLackOpen,
                                              "x" + std::to_string(KeyNum_lack())));
}

void ActivityAdventureEndDialog_IAP::InitProduct() {
    const Offer& offer = Offers.at(OfferIndex());
    txt_Discount->SetText(LocalizedUtil::T("ActivityAdventureEndDialog_IAP_SharePaid", offer.Discount));
    txt_OriginPrice->SetText(offer.OriPrice);
    txt_CurrentPrice->SetText(offer.CurPrice);
}

// The product is looked up only now, since the dialog may open before the product list has arrived.
void ActivityAdventureEndDialog_IAP::OnBtnFullRewardClick() {
    const Offer& offer = Offers.at(OfferIndex());
    // The table and the product list are read with the same index, so their order must agree, or
    // the player would see one price and buy at another.
    const Purchase purchase{.Product = Client::Ins->IAP->FindProduct(ProductType::Lack, OfferIndex()),
                            .Click = &offer.Click,
                            .Finish = &offer.Finish};
    // The dialog may be gone by the time the purchase ends, so the callback captures no `this`.
    // Its own copy of the settlement lets the reward be paid all the same, and the dialog is
    // closed only if it still exists.
    purchase.Start([settlement = _settlement, dialog = Ref(Dialog::Of(this))] {
        settlement->Pay(settlement->FullReward());
        if (dialog) dialog->Close();
    });
}

void ActivityAdventureEndDialog_IAP::OnBtnOpenRecoveryDialogClick() {
    StatEvent::Button_Abandon_Click.Trigger();
    obj_DialogFirst->SetActive(false);
    obj_DialogSecond->SetActive(true);
    // The panel grows from nothing, and OutBack carries it a little past full size before it
    // settles at 1.
    tween::Scale(obj_DialogSecond, 1, PanelGrowSeconds).From(0).Ease(Ease::OutBack);
}

void ActivityAdventureEndDialog_IAP::OnBtnRecoveryClick() {
    // Here the dialog is still open, so the base class can settle, whereas the purchase has to pay
    // and close by itself.
    Settle(_settlement->Recovery());
}

}  // namespace tallygrid
