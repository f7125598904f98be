/*
 * Shows a short notice on a single reused object, spawned at the first call. Each call cuts the
 * text to fit, sizes the plate to it and restarts the fade, whose end hides the object until the
 * next notice.
 */
#include "screens/widgets/common_tip.h"

#include <algorithm>
#include <numeric>

#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"
#include "engine/platform/utf8.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float FadeInSeconds = 0.2f;
constexpr float FadeOutSeconds = 0.6f;
constexpr Vec2 PlatePadding{110, 64};
// More than the plate holds even with the text at its smallest, so that a longer one is cut before it is
// laid out.
constexpr std::size_t MostCharacters = 1000;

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
    SetContent(text);
    // The plate takes its size from the laid-out text, so the content has to be set before.
    FitPlate();
    _canvasGroup->SetAlpha(0);
    // The end of an earlier notice's sequence would hide the new one.
    se.Kill();
    se = tween::Sequence(this)
             .Append(tween::Fade(_canvasGroup, 1, FadeInSeconds))
             .AppendInterval(staySeconds)
             .Append(tween::Fade(_canvasGroup, 0, FadeOutSeconds))
             .OnComplete([this] { Object().SetActive(false); });
}

void CommonTip::SetContent(const std::string& text) {
    const std::u32string characters = utf8::Decode(text);
    // Counts decoded characters, not bytes, so a cut never splits a UTF-8 sequence.
    const auto beginning = [&](std::size_t count) {
        return count < characters.size() ? utf8::Encode(characters.substr(0, count)) + "…" : text;
    };
    std::size_t tooMany = std::min(characters.size(), MostCharacters);
    Content->SetText(beginning(tooMany));
    if (!Content->Overflows()) return;

    std::size_t fitting = 0;
    // Halves the range between a length taken to fit and one known to overflow. If 6 of 10
    // characters fit, it tries 5, 7 and 6, and stops with 6 and 7 as neighbors.
    while (tooMany - fitting > 1) {
        const std::size_t count = std::midpoint(fitting, tooMany);
        Content->SetText(beginning(count));
        if (Content->Overflows()) {
            tooMany = count;
        } else {
            fitting = count;
        }
    }
    // The last length tried may have been one that overflowed, so the fitting one is set again.
    Content->SetText(beginning(fitting));
}

void CommonTip::FitPlate() {
    _plate->SetSize(Content->Layout().Extent + PlatePadding);
}

}  // namespace tallygrid
