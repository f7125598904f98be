#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace tallygrid {

class Text;

// One line of text that the player types. A tap gives it the keyboard, and Tab passes that on to the next.
//
// Below it stand a text "Value" and, if wanted, a "Placeholder" that shows while it is empty and a "Caret",
// all children of one object that masks them. Attributes: masked, limit (characters), onValueChanged,
// onSubmit.
class InputField : public Component, public PressHandler, public TypingHandler {
public:
    std::string GetText() const;
    void SetText(const std::string& text);

    bool HasFocus() const { return input::Focus() == this; }
    void Focus();

    Signal<> OnValueChanged;
    // Return was pressed.
    Signal<> OnSubmit;

    void Bind(Binder& bind) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnTyped(const std::string& text) override;
    void OnComposing(const std::string& text) override;
    void OnKey(const std::string& key) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Edit(size_t from, size_t count, std::u32string inserted);
    void FocusNext();
    void Show();

    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    Ref<SceneObject> _caret;
    bool _isMasked = false;
    int _limit = 256;

    std::u32string _characters;
    std::u32string _composing;
    size_t _cursor = 0;
    float _blink = 0;
};

}  // namespace tallygrid
