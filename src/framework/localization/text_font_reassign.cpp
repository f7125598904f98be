/*
 * Sets a text's font by path when the component is created. UpdateFont relies on OnCreate, which
 * fills in the text when none was bound.
 */
#include "framework/localization/text_font_reassign.h"

#include "engine/graphics/font.h"
#include "engine/templates/binder.h"
#include "framework/localization/l_resources.h"

namespace tallygrid {

void TextFontReassign::Bind(Binder& bind) {
    bind.Value("fontPath", _fontPath);
    bind.OptionalField("text", _text);
}

void TextFontReassign::OnCreate() {
    if (!_text) _text = Object().Require<Text>();
    // The hook is looked up at this moment, so it must be set before the component is created.
    _text->SetFont(onFontReq ? onFontReq(_fontPath) : LResources::Load<Font>(_fontPath));
}

void TextFontReassign::UpdateFont(const FontPtr& font) {
    if (_text->Style().Face == font) _text->Invalidate();
}

}  // namespace tallygrid
