/*
 * Adds up frame time while the pointer is down and, once the start delay has passed, emits the
 * signal at intervals, at most once a frame.
 */
#include "framework/ui/item_long_tap_loop_do_task.h"

#include "engine/platform/frame_time.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void ItemLongTapLoopDoTask::Bind(Binder& bind) {
    bind.Value("startDelay", StartDelay);
    bind.Value("taskFrequency", TaskFrequency);
    bind.Event("onRepeat", OnRepeat);
}

void ItemLongTapLoopDoTask::OnPointerDown(PointerEvent&) {
    _isHeld = true;
    _heldTime = 0;
}

void ItemLongTapLoopDoTask::OnPointerUp(PointerEvent&) {
    _isHeld = false;
}

void ItemLongTapLoopDoTask::OnUpdate() {
    if (!_isHeld) return;
    _heldTime += frame_time::Delta();
    if (_heldTime <= StartDelay) return;
    _repeatTimer += frame_time::Delta();
    if (_repeatTimer <= TaskFrequency) return;
    // Time beyond the interval is dropped: with frames of 0.03 s and a frequency of 0.2, a notice
    // comes every 7 frames, or 0.21 s.
    _repeatTimer = 0;
    OnRepeat.Emit();
}

}  // namespace tallygrid
