/*
 * Brings the game to a card of the activity page and plays levels from there. The launch merges a
 * test's progress into a save that keeps other dialogs away, and the waits let screens settle
 * before the next tap.
 */
#include "play/activity_fixture.h"

#include "framework/localization/localized_util.h"
#include "game/player/player_module.h"

namespace tallygrid {
namespace {

constexpr double SettleSeconds = 0.6;

}  // namespace

// No season, advert, rating prompt or offer is to come between the wins.
void ActivityFixture::LaunchAtSection(std::string_view section, const JObject& progress) {
    Options.IsOffline = true;
    JObject undisturbed{{"IsNoADS", true}, {"IsAlreadyPraise", true}};
    undisturbed.Merge(progress);
    LaunchAtHome({{"ModGame", undisturbed}, {"ModPlayer", JObject{{"IsSupperGiftBought", true}}}});
    ShowSection(section);
}

void ActivityFixture::ShowSection(std::string_view section) {
    Tap("TabActivity");
    Wait(1);
    ScrollToCard(section);
}

void ActivityFixture::SetStamina(int stamina) {
    PlayerModule& player = *Client::Ins->Player;
    // The player module takes a change, not a total: going from 30 to 12 passes -18.
    player.ChangeStamina(stamina - player.GetStamina());
}

void ActivityFixture::PlayAndWin(std::string_view button) {
    Tap(button);
    Wait(0.2);
    SolveLevel();
    ContinueHome();
    Wait(SettleSeconds);
}

void ActivityFixture::ExpectShortage(std::string_view button, const std::string& toastKey) {
    Tap(button);
    Wait(SettleSeconds);
    // A failed assertion leaves only this helper, so the test that called it carries on.
    ASSERT_TRUE(IsOpen("UI/ShopTipsDialog"));
    EXPECT_TRUE(IsTextShown(LocalizedUtil::T(toastKey)));
    Game().Key("Escape");
    Wait(SettleSeconds);
}

}  // namespace tallygrid
