#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// A dark sheet over the whole screen, for fading from one screen to the next. A new fade drops the running
// one with its callbacks, which may be empty.
class Black : public Singleton<Black> {
public:
    using Action = std::function<void()>;

    // From dark to the screen.
    static void FadeIn(float duration, Action onFadeIn = {});
    // To dark in half the time, and back in the other half.
    static void FadeOutIn(float duration, Action onFadeOut, Action onFadeIn = {});

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void Begin(float alpha);
    void AppendReveal(float duration, Action onFadeIn);

    Ref<CanvasGroup> _canvasGroup;
    Tween s;
};

}  // namespace tallygrid
