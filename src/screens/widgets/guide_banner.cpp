/*
 * Changes the text on a guide's card, at once or within a sequence that leaves and returns. Both
 * halves of the sequence reckon from the height noted in OnCreate, so a run cut short does not
 * shift the resting place.
 */
#include "screens/widgets/guide_banner.h"

#include "engine/animation/tween.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float Rise = 40;
constexpr float SlideSeconds = 0.6f;

}  // namespace

void GuideBanner::ShowTopGuide(const std::string& text, bool needAnim) {
    Object().SetActive(true);
    if (!needAnim) {
        text_GuideTop->SetText(text);
        return;
    }
    // An earlier change still under way could otherwise set its older text after this one.
    tween::Kill(_textArea->Object());
    // Takes 1.2 seconds, 0.6 out and 0.6 back; the text changes in between, while the alpha is 0.
    tween::Sequence(_textArea)
        .Append(tween::MoveY(_textArea, topText_OriginalPosY + Rise, SlideSeconds))
        .Join(tween::Fade(_textArea, 0, SlideSeconds))
        .AppendCallback([this, text] { text_GuideTop->SetText(text); })
        .Append(tween::MoveY(_textArea, topText_OriginalPosY, SlideSeconds))
        .Join(tween::Fade(_textArea, 1, SlideSeconds));
}

void GuideBanner::HideTopGuide() {
    Object().SetActive(false);
}

void GuideBanner::Bind(Binder& bind) {
    bind.Field("TextArea", _textArea);
    bind.Field("GuideText", text_GuideTop);
}

void GuideBanner::OnCreate() {
    topText_OriginalPosY = _textArea->Object().LocalPosition().y;
}

}  // namespace tallygrid
