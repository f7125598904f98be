#include "screens/widgets/common_tip.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float FadeInSeconds = 0.2f;
constexpr float FadeOutSeconds = 0.6f;
constexpr Vec2 PlatePadding{110, 64};

}  // namespace

void CommonTip::Show(const std::string& text, float staySeconds) {
    if (!Ins()) ModTip::Ins()->Spawn("UI/CommonTip");
    Ins()->OnShow(text, staySeconds);
}

void CommonTip::Bind(Binder& bind) {
    bind.Field("CanvasGroup", _canvasGroup);
    bind.Field("Plate", _plate);
    bind.Field("Content", Content);
}

void CommonTip::OnShow(const std::string& text, float staySeconds) {
    Object().SetActive(true);
    Content->SetText(text);
    FitPlate();
    _canvasGroup->SetAlpha(0);
    se.Kill();
    se = tween::Sequence(this)
             .Append(tween::Fade(_canvasGroup, 1, FadeInSeconds))
             .AppendInterval(staySeconds)
             .Append(tween::Fade(_canvasGroup, 0, FadeOutSeconds))
             .OnComplete([this] { Object().SetActive(false); });
}

void CommonTip::FitPlate() {
    _plate->SetSize(Content->Layout().Extent + PlatePadding);
}

}  // namespace tallygrid
