/*
 * Show activates the object at once and leaves it to a task to fade the group in later; Hide only
 * deactivates it, and OnDisable resets the rest.
 */
#include "screens/widgets/wait_tip.h"

#include "engine/animation/tween.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float UnseenSeconds = 1;
constexpr float FadeSeconds = 0.1f;

}  // namespace

void WaitTip::Show() {
    Ins()->Object().SetActive(true);
    Ins()->StartTask(Ins()->Appear());
}

void WaitTip::Hide() {
    Ins()->Object().SetActive(false);
}

void WaitTip::Bind(Binder& bind) {
    bind.Field("CanvasGroup", _canvasGroup);
}

void WaitTip::OnCreate() {
    Singleton::OnCreate();
    _canvasGroup->SetAlpha(0);
    Object().SetActive(false);
}

void WaitTip::OnDisable() {
    // The task and the fade end before the reset, so that neither raises the alpha after it.
    StopAllTasks();
    tween::Kill(_canvasGroup);
    _canvasGroup->SetAlpha(0);
}

Task WaitTip::Appear() {
    co_await Wait::RealSeconds(UnseenSeconds);
    tween::Fade(_canvasGroup, 1, FadeSeconds).Unscaled();
}

}  // namespace tallygrid
