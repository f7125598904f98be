/*
 * Offers coins and diamonds for watching a video, and pays them out. OnUpdate polls the ads
 * module, while a tap builds a RewardedVideo, reports the click and starts playback. The reward
 * comes later, from a callback that may outlive the component, so the two grants are free
 * functions that get the place by value. The player module holds the number of diamond claims
 * left, and RefreshFreeDiamondTimes draws it.
 */
#include "screens/shop/free_rewards.h"

#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/startup/mod_menu.h"
#include "engine/graphics/text.h"
#include "engine/platform/frame_time.h"
#include "engine/templates/binder.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "screens/currency/effect_manager.h"
#include "screens/currency/top_panel.h"
#include "screens/shop/rewarded_video.h"
#include "screens/widgets/common_tip.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

// Keeps the addresses of both events, which are used again when the video ends, so pass only
// events that live as long as the program. The page is sent twice: as Local in the shared events,
// and as the "local" parameter of the offer's own.
RewardedVideo ShopVideo(const std::string& page, const StatEvent& click, const StatEvent& finish) {
    return {.Scenes = "Shop",
            .Local = page,
            .Click = &click,
            .Finish = &finish,
            .Parameters = JObject{{"local", page}}};
}

void GrantCoins(FreeRewards::Place place) {
    Client::Ins->Bag->AddItem(ItemType::Gold, FreeRewards::Coins);
    if (place == FreeRewards::Place::ShopDialog) EffectManager::Ins()->PlayCoinFlyEffect(false);
}

// A claim is spent here and not at the tap, so a video that is not watched to its end costs none.
// With 3 claims left, 2 are stored.
void GrantDiamonds(FreeRewards::Place place) {
    PlayerModule& player = *Client::Ins->Player;
    player.SetLeftGetFreeDiamondTimes(player.LeftGetFreeDiamondTimes() - 1);
    // On the shop page the bar animates the change itself. Elsewhere that is switched off and the
    // flying diamonds are played instead, so the player sees one of the two and not both.
    const bool doesBarAnimate = place == FreeRewards::Place::ShopPage;
    Client::Ins->Bag->AcquireItemInfo(ItemType::Diamond)->ChangeAmount(FreeRewards::Diamonds, doesBarAnimate);
    if (!doesBarAnimate) EffectManager::Ins()->PlayDiamondFlyEffect(false, {}, TopPanel::DiamondsInFlight);
}

}  // namespace

// At zero claims the video icon and the counter are hidden, but the button itself is not touched:
// a tap on it then gets the toast from OnClickFreeDiamond.
void FreeRewards::RefreshFreeDiamondTimes() {
    const int claimsLeft = Client::Ins->Player->LeftGetFreeDiamondTimes();
    ObjIconVideoDiamond->SetActive(claimsLeft > 0);
    ObjDiamondTimes->SetActive(claimsLeft > 0);
    TxtFreeDiamondTimes->SetText(std::to_string(claimsLeft));
}

void FreeRewards::Bind(Binder& bind) {
    bind.Choice("place", _place,
                {{"page", Place::ShopPage}, {"dialog", Place::ShopDialog}, {"offer", Place::NotEnoughOffer}});
    bind.Field("ObjLoadingCoin", ObjLoadingCoin);
    bind.Field("ObjLoadingDiamond", ObjLoadingDiamond);
    bind.Field("ObjFreeCoin", ObjFreeCoin);
    bind.Field("ObjFreeDiamond", ObjFreeDiamond);
    bind.Field("ObjIconVideoDiamond", ObjIconVideoDiamond);
    bind.Field("ObjDiamondTimes", ObjDiamondTimes);
    bind.Field("TxtFreeDiamondTimes", TxtFreeDiamondTimes);
    bind.Field("TxtFreeCoinAmount", _coinAmount);
    bind.Field("TxtFreeDiamondAmount", _diamondAmount);
    bind.Handler("OnClickFreeCoin", &FreeRewards::OnClickFreeCoin);
    bind.Handler("OnClickFreeDiamond", &FreeRewards::OnClickFreeDiamond);
}

// Uses the place and the texts that Bind fills in, so binding has to come first. The offer shows
// "+100" and "+13", the shop "100" and "13". The count is drawn once by hand, as the event only
// covers later changes.
void FreeRewards::OnCreate() {
    const std::string prefix = _place == Place::NotEnoughOffer ? "+" : "";
    _coinAmount->SetText(prefix + std::to_string(Coins));
    _diamondAmount->SetText(prefix + std::to_string(Diamonds));
    GameModule::EventOnRefreshFreeDiamond.Register(this, &FreeRewards::RefreshFreeDiamondTimes);
    RefreshFreeDiamondTimes();
}

void FreeRewards::OnUpdate() {
    _time += frame_time::Delta();
    // The time keeps adding up while the client is not ready, so after a long start the first
    // check comes on the first frame that finds it ready, not two seconds later.
    if (_time < RefreshInterval || !Client::IsInited()) return;
    _time = 0;
    const bool isReady = Client::Ins->Ads->IsVideoReady();
    ObjFreeCoin->SetActive(isReady);
    ObjFreeDiamond->SetActive(isReady);
    ObjLoadingCoin->SetActive(!isReady);
    ObjLoadingDiamond->SetActive(!isReady);
}

void FreeRewards::OnClickFreeCoin() {
    const RewardedVideo video =
        ShopVideo(PageName(), StatEvent::Ad_Reward_GetCoin_Click, StatEvent::Ad_Reward_GetCoin_Finish);
    // A copy, so that "Push" reaches only the shared click event. The video that plays keeps
    // "Shop" for its finish event.
    RewardedVideo tap = video;
    if (_place == Place::NotEnoughOffer) tap.Scenes = "Push";
    tap.ReportClick();
    // The place is copied because the grant must work without the component. Only the closing
    // needs `self`, which is tested first.
    video.Play([place = _place, self = Ref(this)] {
        GrantCoins(place);
        if (self) self->CloseIfOffer();
    });
}

void FreeRewards::OnClickFreeDiamond() {
    const RewardedVideo video = ShopVideo(PageName(), StatEvent::Ad_Reward_GetDiamonds_Click,
                                          StatEvent::Ad_Reward_GetDiamonds_Finish);
    video.ReportClick();
    // Comes after the report, so a tap with no claims left is still counted, but plays nothing.
    if (Client::Ins->Player->LeftGetFreeDiamondTimes() <= 0) {
        CommonTip::Show(LocalizedUtil::T(LString::UI_SHOP_FREEDIAMOND_OUT));
        return;
    }
    video.Play([place = _place, self = Ref(this)] {
        GrantDiamonds(place);
        if (self) self->CloseIfOffer();
    });
}

std::string FreeRewards::PageName() const {
    if (_place != Place::NotEnoughOffer) return "MainPage";
    // The offer can lie over different screens, so the name comes from the first item of the front
    // screen in the last page: "MainBoard" gives "MainPage", and any other template "GamePage".
    const UIItem& firstScreen = ModMenu::Ins()->Pages().back()->front()->Items().front();
    return firstScreen.Template->Name() == "MainBoard" ? "MainPage" : "GamePage";
}

void FreeRewards::CloseIfOffer() {
    if (_place == Place::NotEnoughOffer) Dialog::Of(this).CloseNow();
}

}  // namespace tallygrid
