#pragma once

#include <functional>
#include <string>

#include "client/analytics/stat_event.h"

namespace tallygrid {

// A reward for watching a video, with the analytics that go with every such offer. Like a purchase it belongs
// to no screen, so the reward is granted even when the screen that offered it has closed meanwhile.
struct RewardedVideo {
    // Where the offer was made, for the events that all videos share.
    std::string Scenes;
    std::string Local = "MainPage";
    // The offer's own two events, and their parameters.
    const StatEvent* Click = nullptr;
    const StatEvent* Finish = nullptr;
    JObject Parameters = nullptr;

    // For the tap, whether or not a video follows.
    void ReportClick() const;
    // `grant` runs once the video was watched to its end, and what it changes is saved. It must hold screens
    // by `Ref`.
    void Play(std::function<void()> grant) const;
};

}  // namespace tallygrid
