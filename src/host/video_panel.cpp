/*
 * Runs the countdown of the simulated video on unscaled time while the game is paused. The pause
 * begins in `OnStart` and is lifted when the panel closes or is destroyed, whichever comes first.
 */
#include "host/video_panel.h"

#include <utility>

#include "engine/engine.h"
#include "engine/graphics/text.h"
#include "engine/platform/frame_time.h"
#include "engine/templates/binder.h"
#include "engine/widgets/slider.h"
#include "framework/localization/localized_util.h"

namespace tallygrid {

void VideoPanel::Bind(Binder& bind) {
    HostPanel::Bind(bind);
    bind.Field("Countdown", _countdown);
    bind.Field("Progress", _progress);
}

void VideoPanel::OnCreate() {
    OnClosed.Connect(this, &VideoPanel::ResumeGame);
    ShowProgress();
}

// The pause waits until now, so that the game does not hear of it in the middle of its own call.
void VideoPanel::OnStart() {
    HostPanel::OnStart();
    _hasPausedGame = true;
    engine::SetPaused(true);
}

void VideoPanel::OnUpdate() {
    // The clamp makes the exact comparison below work: 4.99 plus 0.02 becomes 5, not 5.01.
    _elapsed = std::min(_elapsed + frame_time::UnscaledDelta(), Seconds);
    if (_elapsed == Seconds) {
        Accept();
    } else {
        ShowProgress();
    }
}

void VideoPanel::ShowProgress() {
    // Rounded up, so the last second reads 1; 0 is not shown, because at 5 the panel is accepted
    // instead.
    const int secondsLeft = static_cast<int>(std::ceil(Seconds - _elapsed));
    _countdown->SetText(LocalizedUtil::T("Host_Video_Countdown", secondsLeft));
    _progress->SetValue(_elapsed / Seconds);
}

void VideoPanel::ResumeGame() {
    // Both closing and destruction come here, and the flag lets one of them resume. A panel
    // destroyed before its start never paused, so it resumes nothing.
    if (std::exchange(_hasPausedGame, false)) engine::SetPaused(false);
}

}  // namespace tallygrid
