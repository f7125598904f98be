/*
 * Fills a text from the dictionaries by key, which must therefore be loaded before the component
 * is created.
 */
#include "framework/localization/text_helper.h"

#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"

namespace tallygrid {

void TextHelper::Bind(Binder& bind) {
    bind.Value("key", Key);
    bind.Value("originStringValue", OriginStringValue);
}

void TextHelper::OnCreate() {
    if (Key.empty()) return;
    // An object without a Text is passed over here, whereas Clean and Restore require one.
    if (Text* text = Object().GetComponent<Text>()) text->SetText(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::Clean() {
    Text& text = Object().Require<Text>();
    text.SetFont(nullptr);
    text.SetText("");
}

void TextHelper::Restore() {
    Text& text = Object().Require<Text>();
    // A text that already shows something is kept.
    if (text.GetText().empty()) text.SetText(OriginStringValue);
}

}  // namespace tallygrid
