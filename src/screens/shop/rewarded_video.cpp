/*
 * Sends the analytics of a video offer and, after the video, runs the grant and saves.
 */
#include "screens/shop/rewarded_video.h"

#include "client/core/client.h"
#include "client/core/utility.h"

namespace tallygrid {

void RewardedVideo::ReportClick() const {
    StatEvent::Ad_Reward_Any_Click.Trigger("scenes", Scenes, "local", Local);
    if (Click) Click->Trigger(Parameters);
}

void RewardedVideo::Play(std::function<void()> grant) const {
    // Captures a copy of the offer, as the caller's own may be gone when the video ends. The save
    // must stay after the grant to include it.
    Utility::Ads_ShowVideo([video = *this, grant = std::move(grant)] {
        StatEvent::Ad_Reward_Any_Finish.Trigger("scenes", video.Scenes, "local", video.Local);
        if (video.Finish) video.Finish->Trigger(video.Parameters);
        grant();
        Client::Ins->Save();
    });
}

}  // namespace tallygrid
