#pragma once

#include <functional>

#include "engine/graphics/text.h"

namespace tallygrid {

// When it is created, gives a text the current language's copy of a font.
//
// Attributes: fontPath, text (its own object's when absent).
class TextFontReassign : public Component {
public:
    // When set, it supplies the fonts in place of `LResources`.
    static inline std::function<FontPtr(const std::string& fontPath)> onFontReq;

    // Lays the text out again when it is set in `font`.
    void UpdateFont(const FontPtr& font);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    std::string _fontPath;
    Ref<Text> _text;
};

}  // namespace tallygrid
