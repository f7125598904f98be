#pragma once

#include "engine/graphics/canvas.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// The busy indicator. It blocks input at once, but shows only when the wait lasts more than a second. Calls
// are not counted: one `Hide` ends any number of `Show`s.
class WaitTip : public Singleton<WaitTip> {
public:
    static void Show();
    static void Hide();

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    Task Appear();

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace tallygrid
