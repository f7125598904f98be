/*
 * Turns a purchase or a video into one call: tap the game's button, answer the host's panel, wait
 * for the game to react. It also reads back the reported events and the saved amounts.
 */
#include "play/shop_fixture.h"

#include "host/video_panel.h"

namespace tallygrid {
namespace {

constexpr double PanelSeconds = 0.1;

}  // namespace

void ShopFixture::Buy(std::string_view button) {
    Tap(button);
    AnswerHost("ConfirmOrder");
}

void ShopFixture::CancelBuying(std::string_view button) {
    Tap(button);
    AnswerHost("CancelOrder");
}

void ShopFixture::WatchVideo(std::string_view button) {
    Tap(button);
    // The video runs to its end without a tap, with time for two panel changes on top.
    Wait(VideoPanel::Seconds + 2 * PanelSeconds);
}

void ShopFixture::SkipVideo(std::string_view button) {
    Tap(button);
    AnswerHost("SkipVideo");
}

void ShopFixture::AnswerHost(std::string_view panelButton) {
    LookBeforePressing();
    Tap(panelButton);
    Wait(PanelSeconds);
}

// Taking the calls empties the host's list, so calls of other kinds are dropped here. An event
// with two parameters reads like "Ad_Reward_Any_Click Shop MainPage".
std::vector<std::string> ShopFixture::Events() {
    std::vector<std::string> events;
    for (const JToken& call : Game().TakeHostCalls()) {
        if (call["name"].AsString() != "reportEvent") continue;
        const JArray args = call["args"].AsArray();
        const JObject parameters = args[1].OptObject();
        std::string event = args[0].AsString();
        for (const auto& [name, value] : parameters.Members()) event += " " + value.OptString();
        events.push_back(event);
    }
    return events;
}

int ShopFixture::Saved(ItemType item) const {
    return SaveFile().Get(fmt::format("ModBag.{}.Amount", static_cast<int>(item))).OptInt();
}

}  // namespace tallygrid
