#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "framework/ui/ui_mod.h"
#include "framework/util/singleton.h"

namespace tallygrid {

class Text;

// The layer above all screens on which the toast is spawned.
class ModTip : public UIMod<ModTip> {};

// The toast: a short notice that fades by itself. A new one replaces the one on display.
class CommonTip : public Singleton<CommonTip> {
public:
    static constexpr float StaySeconds = 1.2f;
    // Long enough to read a few lines.
    static constexpr float NoticeStaySeconds = 6;

    static void Show(const std::string& text, float staySeconds = StaySeconds);

    void Bind(Binder& bind) override;

private:
    void OnShow(const std::string& text, float staySeconds);
    // A text that does not fit, such as a long message from a service, is cut and ends in an ellipsis.
    void SetContent(const std::string& text);
    void FitPlate();

    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _plate;
    Ref<Text> Content;
    Tween se;
};

}  // namespace tallygrid
