#include "engine/engine.h"

#include "engine/animation/tween.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/graphics/raster_cache.h"
#include "engine/input/input.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/web_request.h"
#include "engine/scene/lifecycle.h"
#include "engine/templates/theme.h"
#include "engine/widgets/layout.h"

namespace tallygrid::engine {
namespace {

bool isQuitRequested = false;

}  // namespace

void RunFrame(float seconds) {
    frame_time::Advance(seconds);
    WebRequest::PollAll();
    Lifecycle::RunStarts();
    input::Dispatch();
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Lifecycle::RunTasks();
    tween::Advance();
    // Nothing is drawn before it has started.
    Lifecycle::RunStarts();
    Lifecycle::EndFrame();
    layout::Flush();
}

// A paused application runs no frames and may never come back, so what the hooks leave for the end of the
// frame is done here.
void SetPaused(bool paused) {
    audio::SetPaused(paused);
    Lifecycle::TellPaused(paused);
    if (paused) Lifecycle::RunFrameEndActions();
}

void RequestQuit() {
    isQuitRequested = true;
}

bool IsQuitRequested() {
    return isQuitRequested;
}

void Quit() {
    Lifecycle::TellQuit();
    Shutdown();
}

void Shutdown() {
    Lifecycle::Shutdown();
    tween::KillAll();
    input::Reset();
    theme::Reset();
    assets::SetLoader(nullptr);
    assets::SetRejecter(nullptr);
    assets::ClearCache();
    raster_cache::Clear();
    isQuitRequested = false;
}

}  // namespace tallygrid::engine
