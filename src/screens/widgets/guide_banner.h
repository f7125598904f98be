#pragma once

#include <string>

#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"

namespace tallygrid {

// The card on which a guide explains its step. Its look is "UI/Pieces/GuideBanner".
class GuideBanner : public Component {
public:
    // With `needAnim` the old text first rises and fades, and the new one comes down in its place.
    void ShowTopGuide(const std::string& text, bool needAnim);
    void HideTopGuide();

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    Ref<CanvasGroup> _textArea;
    Ref<Text> text_GuideTop;
    float topText_OriginalPosY = 0;
};

}  // namespace tallygrid
