#pragma once

#include "engine/widgets/button.h"

namespace tallygrid {

// A button that also tells of long presses and double clicks. The first click of two is an ordinary one.
//
// Attributes, beside a button's: onDoubleClick, onLongPress, onLongPressOver.
class DoubleClickButton : public Button {
public:
    Signal<> OnDoubleClick;
    // Once in a press.
    Signal<> OnLongPress;
    // On every release.
    Signal<> OnLongPressOver;

    void Bind(Binder& bind) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    static constexpr double m_longPressTime = 1;

    void OnUpdate() override;

    double m_curPointDownTime = 0;
    bool m_isStartPress = false;
    bool m_longPressTrigger = false;
};

}  // namespace tallygrid
