/*
 * Animates one property of an object by a template's settings, on a clock of its own. `Bind` fills
 * the settings first; `OnUpdate` then adds the frame's time, turns it into a share of the run and
 * writes the eased value.
 */
#include "engine/animation/tweener.h"

#include "engine/platform/frame_time.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void Tweener::ResetToBeginning() {
    _time = 0;
    _property.Write(_from);
    _pace.Restart();
}

void Tweener::Restart() {
    ResetToBeginning();
    Play();
}

void Tweener::Bind(Binder& bind) {
    _property.Bind(bind, Object());
    bind.Value("from", _from);
    bind.Value("to", _to);
    bind.Value("duration", _duration);
    bind.Value("delay", _delay);
    if (std::string name; bind.Value("ease", name)) {
        const std::optional<Ease> ease = ParseEase(name);
        if (!ease) bind.Fail("there is no ease \"" + name + "\"");
        _ease = *ease;
    }
    bind.Choice("loop", _loop,
                {{"once", Loop::Once}, {"restart", Loop::Restart}, {"back-and-forth", Loop::BackAndForth}});
    bind.Value("play", _playsOnEnable);
    if (float rate = 0; bind.Value("rate", rate)) _pace = Pace(rate);
    bind.Event("onFinished", OnFinished);
    // `OnUpdate` divides by the duration.
    if (_duration <= 0) bind.Fail("a tweener needs a duration above 0");
}

void Tweener::OnEnable() {
    if (_playsOnEnable) Restart();
}

void Tweener::OnUpdate() {
    if (!_isPlaying) return;
    _time += frame_time::Delta();
    // Two durations fit both kinds of loop, and the delay is not repeated: with a delay of 1 and a
    // duration of 2, a time of 5.5 becomes 1.5.
    if (_loop != Loop::Once && _time >= _delay + 2 * _duration)
        _time = _delay + std::fmod(_time - _delay, 2 * _duration);

    const float runs = std::max(_time - _delay, 0.f) / _duration;
    float share = runs;
    if (_loop == Loop::Restart && runs >= 1) share = runs - 1;
    if (_loop == Loop::BackAndForth && runs >= 1) share = 2 - runs;
    const bool isFinished = _loop == Loop::Once && runs >= 1;
    // A finish does not wait for the pace, so the end value is written in the same frame.
    if (!isFinished && !_pace.IsDue(frame_time::Time())) return;
    _property.Write(Lerp(_from, _to, Eased(_ease, share)));

    if (isFinished) {
        // Cleared before the signal, so that a listener can call `Restart`.
        _isPlaying = false;
        OnFinished.Emit();
    }
}

}  // namespace tallygrid
