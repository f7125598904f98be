/*
 * Makes clicks, double clicks and long presses out of pointer events and a clock that is read each
 * frame. A press starts the wait, OnUpdate ends it with a long press after more than one second,
 * and a release or an exit calls it off.
 */
#include "screens/widgets/double_click_button.h"

#include "engine/platform/frame_time.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void DoubleClickButton::Bind(Binder& bind) {
    Button::Bind(bind);
    bind.Event("onDoubleClick", OnDoubleClick);
    bind.Event("onLongPress", OnLongPress);
    bind.Event("onLongPressOver", OnLongPressOver);
}

void DoubleClickButton::OnPointerDown(PointerEvent& event) {
    Button::OnPointerDown(event);
    m_curPointDownTime = frame_time::Time();
    m_isStartPress = true;
    m_longPressTrigger = false;
}

void DoubleClickButton::OnPointerUp(PointerEvent& event) {
    Button::OnPointerUp(event);
    m_isStartPress = m_longPressTrigger = false;
    OnLongPressOver.Emit();
}

void DoubleClickButton::OnPointerExit(PointerEvent& event) {
    Button::OnPointerExit(event);
    m_isStartPress = m_longPressTrigger = false;
}

void DoubleClickButton::OnPointerClick(PointerEvent& event) {
    if (m_longPressTrigger) return;
    if (event.ClickCount == 1) OnClick.Emit();
    // A click count of 1 and then 2 gives OnClick and then OnDoubleClick; a count of 3 gives
    // neither.
    if (event.ClickCount == 2) OnDoubleClick.Emit();
}

void DoubleClickButton::OnUpdate() {
    if (!m_isStartPress || frame_time::Time() - m_curPointDownTime <= m_longPressTime) return;
    // Ends the wait, so that a press held for three seconds emits once and not in every later
    // frame.
    m_isStartPress = false;
    m_longPressTrigger = true;
    OnLongPress.Emit();
}

}  // namespace tallygrid
