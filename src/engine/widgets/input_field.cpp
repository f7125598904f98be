/*
 * Keeps one line of text as code points with a cursor between them, and shows it through a label
 * that slides under its parent. Typing, deleting and setting the text all pass through Edit, which
 * filters, limits, moves the cursor and emits the change. Text still being composed is kept apart
 * and only drawn in at the cursor. Show rebuilds label, placeholder and caret from this state, so
 * the handlers call it after they change it.
 */
#include "engine/widgets/input_field.h"

#include "engine/graphics/text.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/utf8.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr char32_t MaskCharacter = U'•';
constexpr float BlinkSeconds = 1.1f;
constexpr float CaretRoom = 8;

}  // namespace

std::string InputField::GetText() const {
    return utf8::Encode(_characters);
}

void InputField::SetText(const std::string& text) {
    Edit(0, _characters.size(), utf8::Decode(text));
}

void InputField::Focus() {
    input::SetFocus(this);
    _blink = 0;
}

void InputField::Bind(Binder& bind) {
    bind.Field("Value", _label);
    bind.OptionalField("Placeholder", _placeholder);
    bind.OptionalField("Caret", _caret);
    bind.Value("masked", _isMasked);
    bind.Value("limit", _limit);
    bind.Event("onValueChanged", OnValueChanged);
    bind.Event("onSubmit", OnSubmit);
}

void InputField::OnPointerDown(PointerEvent& event) {
    Focus();
    _composing.clear();
    const float x = _label->Object().FromScreen(event.Position).x;
    // A glyph lies before the tap when its middle does: with the pen at 10 and an advance of 8, a
    // tap at 15 puts the cursor behind it, one at 13 before it.
    const auto isBefore = [x](const PlacedGlyph& glyph) { return glyph.Pen.x + glyph.Advance / 2 < x; };
    // The label may still hold composed characters, so the count is capped at the committed ones.
    _cursor = std::min<size_t>(std::ranges::count_if(_label->Layout().Glyphs, isBefore), _characters.size());
    Show();
}

void InputField::OnTyped(const std::string& text) {
    Edit(_cursor, 0, utf8::Decode(text));
}

void InputField::OnComposing(const std::string& text) {
    _composing = utf8::Decode(text);
    Show();
}

void InputField::OnKey(const std::string& key) {
    // During a composition the keys belong to it: Return must not submit, nor Backspace delete a
    // committed character.
    if (!_composing.empty()) return;
    const size_t length = _characters.size();
    if (key == "Return" || key == "Keypad Enter") return OnSubmit.Emit();
    if (key == "Tab") return FocusNext();
    if (key == "Backspace" && _cursor > 0) return Edit(_cursor - 1, 1, {});
    if (key == "Delete" && _cursor < length) return Edit(_cursor, 1, {});
    if (key == "Left" && _cursor > 0) --_cursor;
    if (key == "Right" && _cursor < length) ++_cursor;
    if (key == "Home") _cursor = 0;
    if (key == "End") _cursor = length;
    Show();
}

void InputField::OnCreate() {
    TextStyle style = _label->Style();
    style.Wraps = false;
    style.HasSpans = false;
    style.Alignment = {0, 0.5f};
    _label->SetStyle(style);
    // With anchors and pivot at the parent's left edge, the size delta is the label's width and an
    // anchored x of -slide moves it left by just that much.
    _label->Object().SetAnchors({0, 0}, {0, 1});
    _label->Object().SetPivot({0, 0.5f});
    Show();
}

void InputField::OnUpdate() {
    _blink = std::fmod(_blink + frame_time::UnscaledDelta(), BlinkSeconds);
    if (_caret) _caret->SetActive(HasFocus() && _blink < BlinkSeconds / 2);
}

void InputField::OnDisable() {
    if (HasFocus()) input::SetFocus(nullptr);
}

void InputField::Edit(size_t from, size_t count, std::u32string inserted) {
    std::erase_if(inserted, [](char32_t character) { return character < U' '; });
    const size_t kept = _characters.size() - count;
    // With a limit of 10 and 8 characters kept, 5 inserted ones are cut to 2. When more are kept
    // than the limit allows, nothing goes in, but nothing kept is lost.
    inserted.resize(std::min<size_t>(inserted.size(), std::max<long>(0, _limit - static_cast<long>(kept))));
    _characters.replace(from, count, inserted);
    _cursor = from + inserted.size();
    _composing.clear();
    Show();
    OnValueChanged.Emit();
}

void InputField::FocusNext() {
    SceneObject* top = &Object();
    while (top->Parent()) top = top->Parent();
    std::vector<InputField*> fields = top->GetComponentsInChildren<InputField>();
    std::erase_if(fields, [](const InputField* field) { return !field->IsLive(); });
    const size_t own = std::ranges::find(fields, this) - fields.begin();
    fields[(own + 1) % fields.size()]->Focus();
}

// The text slides left as far as it must to keep the caret in sight.
void InputField::Show() {
    std::u32string shown = _characters;
    shown.insert(_cursor, _composing);
    if (_isMasked) shown.assign(shown.size(), MaskCharacter);
    if (_placeholder) _placeholder->SetActive(shown.empty());

    SceneObject& label = _label->Object();
    const std::string beforeCaret = utf8::Encode(shown.substr(0, _cursor + _composing.size()));
    const float caretX = TextLayout(beforeCaret, _label->Style(), {}).Extent.x;
    // In a parent 200 wide, a caret at 250 needs a slide of 250 + 8 - 200 = 58.
    const float slide = std::max(0.f, caretX + CaretRoom - label.Parent()->Width());
    _label->SetText(utf8::Encode(shown));
    label.SetSizeDelta({_label->PreferredSize().x + CaretRoom, 0});
    label.SetAnchoredPosition({-slide, 0});
    if (_caret) _caret->SetLocalPosition(label.LocalPosition() + Vec2{caretX + _caret->Width() / 2, 0});
    _blink = 0;
}

}  // namespace tallygrid
