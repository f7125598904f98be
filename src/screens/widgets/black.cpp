/*
 * Runs screen fades on one shared sheet, which is active only during a fade. Each fade starts by
 * resetting the sheet and ends in the same reveal.
 */
#include "screens/widgets/black.h"

#include "engine/graphics/canvas.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void Black::FadeIn(float duration, Action onFadeIn) {
    Ins()->Begin(1);
    Ins()->AppendReveal(duration, std::move(onFadeIn));
}

void Black::FadeOutIn(float duration, Action onFadeOut, Action onFadeIn) {
    Black& black = *Ins();
    black.Begin(0);
    // A duration of 1 gives half a second to dark and half a second back, with onFadeOut called
    // between them at full dark.
    black.s.Append(tween::Fade(black._canvasGroup, 1, duration / 2));
    if (onFadeOut) black.s.AppendCallback(std::move(onFadeOut));
    black.AppendReveal(duration / 2, std::move(onFadeIn));
}

void Black::Bind(Binder& bind) {
    bind.Field("CanvasGroup", _canvasGroup);
}

void Black::OnCreate() {
    Singleton::OnCreate();
    Object().SetActive(false);
}

void Black::Begin(float alpha) {
    s.Kill();
    Object().SetActive(true);
    _canvasGroup->SetAlpha(alpha);
    s = tween::Sequence(this);
}

void Black::AppendReveal(float duration, Action onFadeIn) {
    s.Append(tween::Fade(_canvasGroup, 0, duration)).OnComplete([this, onFadeIn = std::move(onFadeIn)] {
        // The sheet is switched off before the callback, so a new fade started from there stays
        // visible.
        Object().SetActive(false);
        if (onFadeIn) onFadeIn();
    });
}

}  // namespace tallygrid
