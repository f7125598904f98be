/*
 * Shows what the player holds and animates gains through EffectManager. Events refresh coins and
 * diamonds, and the update also rereads the diamonds in each frame unless the shared flags reserve
 * them for a count-up. An animated gain flies icons first; their arrival starts NumberRollUp,
 * whose end calls ReleaseCounter. The flags are static, so one flight holds the diamond counter of
 * all bars.
 */
#include "screens/currency/top_panel.h"

#include "client/core/client.h"
#include "engine/graphics/text.h"
#include "engine/platform/plain_text.h"
#include "engine/templates/binder.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/time/s_utility.h"
#include "puzzle/play/game_board.h"
#include "screens/currency/effect_manager.h"
#include "screens/settings/set_dialog.h"
#include "screens/shop/shop_dialog.h"

namespace tallygrid {
namespace {

int Coins() {
    return Client::Ins->Bag->AcquireItemInfo(ItemType::Gold)->Amount;
}

int Diamonds() {
    return Client::Ins->Player->GetStamina();
}

int ShownNumber(const Ref<Text>& counter) {
    // A counter that is gone, or whose text is no number, counts as 0.
    return counter ? plain_text::ParseNumber<int>(counter->GetText()).value_or(0) : 0;
}

void OpenShop(bool isCoin) {
    // An open shop is told or scrolled to the wanted section; a new dialog is shown only when
    // there is neither the shop menu nor a dialog.
    if (Client::Ins->Game->CurrentMenuType == MenuType::Shop) {
        (isCoin ? GameModule::EventOnBuyCoin : GameModule::EventOnBuyDiamond).Trigger();
    } else if (const Ref<ShopDialog> shop = ShopDialog::Ins()) {
        shop->ScrollTo(isCoin);
    } else {
        ShopDialog::Show(isCoin);
    }
}

}  // namespace

void TopPanel::ReleaseCounter() {
    isPlayingAni = false;
    isRefreshNum = true;
}

void TopPanel::FlyReward(ItemType type, int amount, int diamondIcons) {
    const Ref<TopPanel> bar = Ins();
    if (!bar) return;
    if (type == ItemType::Gold) {
        // The bag already holds the reward, so the shown number is first set back. With 500 shown
        // and a reward of 100 it drops to 400 and later counts up to the held amount. It stops at
        // 0 if the reward exceeds what is shown.
        bar->TxtGold->SetText(std::to_string(std::max(ShownNumber(bar->TxtGold) - amount, 0)));
        bar->FlyCoins();
    } else if (type == ItemType::Diamond) {
        // At least one icon must fly: the arrival callback never runs without icons, and this
        // flight would then leave `isPlayingAni` set.
        bar->FlyDiamonds(ShownNumber(bar->TxtDiamond), std::max(diamondIcons, 1));
    }
}

void TopPanel::RefreshInfo() {
    RefreshGold({});
    RefreshStamina({});
}

Vec2 TopPanel::GetEffectPos(bool isCoinPos) const {
    return (isCoinPos ? TransCoinPos : TransDiamodPos)->WorldPosition();
}

void TopPanel::Bind(Binder& bind) {
    bind.Field("TxtGold", TxtGold);
    bind.Field("TxtDiamond", TxtDiamond);
    bind.Field("TxtRestoreTime", TxtRestoreTime);
    bind.Field("TransCoinPos", TransCoinPos);
    bind.Field("TransDiamodPos", TransDiamodPos);
    bind.Handler("OnSetBtnClick", &TopPanel::OnSetBtnClick);
    bind.Handler("OnCoinClick", &TopPanel::OnCoinClick);
    bind.Handler("OnDiamondClick", &TopPanel::OnDiamondClick);
}

void TopPanel::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    GameModule::EventOnRefreshStamina.Register(this, &TopPanel::RefreshStamina);
    GameModule::EventOnRefreshCoin.Register(this, &TopPanel::RefreshGold);
    RefreshInfo();
}

// The base's show notice is what makes a bar the topmost one.
void TopPanel::OnUIResume(bool) {
    // Calling the base's version, not this class's own, avoids registering the two event handlers
    // a second time.
    SingleUiBehaviour::OnUIShow({});
}

void TopPanel::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    GameModule::EventOnRefreshStamina.RemoveOwnedBy(this);
    GameModule::EventOnRefreshCoin.RemoveOwnedBy(this);
}

// Neither a refill nor a gain without animation raises an event, so the bar looks for itself.
void TopPanel::OnUpdate() {
    if (!Client::IsInited()) return;
    if (!isPlayingAni && isRefreshNum) {
        RefreshStamina({});
    } else {
        RefreshRestoreTime();
    }
}

void TopPanel::RefreshGold(const Args& args) {
    if (!args.IsEmpty() && args.Get<bool>(0)) {
        FlyCoins();
    } else {
        TxtGold->SetText(std::to_string(Coins()));
    }
}

void TopPanel::RefreshStamina(const Args& args) {
    RefreshRestoreTime();
    // An animated refresh needs two arguments, the flag and the old amount: (true, 20) flies eight
    // icons and counts up from 20. Anything else just writes the current amount.
    if (args.Count() > 1 && args.Get<bool>(0)) {
        FlyDiamonds(args.Get<int>(1), DiamondsInFlight);
    } else {
        TxtDiamond->SetText(std::to_string(Diamonds()));
    }
}

void TopPanel::RefreshRestoreTime() {
    const PlayerModule& player = *Client::Ins->Player;
    const bool isRefilling = player.GetStamina() < player.StrengthMax;
    TxtRestoreTime->Object().SetActive(isRefilling);
    if (isRefilling) TxtRestoreTime->SetText(SUtility::Kit_NumToTime(player.GetStaminaRestoreNextTime()));
}

void TopPanel::FlyCoins() {
    // The callbacks hold the text and not the bar, because the bar may close during the flight.
    // The start of the count is read on arrival, from the number shown then.
    EffectManager::Ins()->PlayCoinFlyEffect(false, [counter = TxtGold] {
        // Coins may be spent while it counts.
        EffectManager::Ins()->NumberRollUp(ShownNumber(counter), Coins(), counter, [counter] {
            // Reads the amount again: if the count aimed at 500 and 30 were spent meanwhile, it
            // ends on 470.
            if (counter) counter->SetText(std::to_string(Coins()));
        });
    });
}

void TopPanel::FlyDiamonds(int oldAmount, int icons) {
    // Set before the flight, or the next update would write the new amount before the icons
    // arrive.
    isPlayingAni = true;
    const auto countUp = [oldAmount, counter = TxtDiamond] {
        // The target is read on arrival, so changes made during the flight are included.
        EffectManager::Ins()->NumberRollUp(oldAmount, Diamonds(), counter);
    };
    EffectManager::Ins()->PlayDiamondFlyEffect(icons == 1, countUp, icons);
}

void TopPanel::OnSetBtnClick() {
    SetDialog::Show(static_cast<bool>(GameBoard::Ins()), false);
}

void TopPanel::OnCoinClick() {
    OpenShop(true);
}

void TopPanel::OnDiamondClick() {
    OpenShop(false);
}

}  // namespace tallygrid
