/*
 * Starts the same half-second fade on showing, unless onlyOnResume is set, and on resuming,
 * provided that the screen had been covered.
 */
#include "screens/widgets/ui_fade_in.h"

#include "engine/templates/binder.h"
#include "screens/widgets/black.h"

namespace tallygrid {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void UIFadeIn::Bind(Binder& bind) {
    bind.Value("onlyOnResume", onlyOnResume);
}

void UIFadeIn::OnUIShow(const Args&) {
    if (!onlyOnResume) Black::FadeIn(FadeSeconds);
}

void UIFadeIn::OnUIResume(bool fromCover) {
    if (fromCover) Black::FadeIn(FadeSeconds);
}

}  // namespace tallygrid
