#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/pace.h"
#include "engine/animation/property.h"
#include "engine/core/signal.h"

namespace tallygrid {

// A tween that a template describes. It runs while its object is active.
//
// Attributes: property, target, from, to, duration, delay, ease, loop ("once", "restart" or
// "back-and-forth"), play (from the beginning whenever enabled; true unless told otherwise), rate (new looks
// a second, as `Pace` has it; in every frame when absent), onFinished.
class Tweener : public Component {
public:
    // Goes on from where it stands.
    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    // Writes the start value. It plays on if it was playing.
    void ResetToBeginning();
    void Restart();
    bool IsPlaying() const { return _isPlaying; }

    Signal<> OnFinished;

    void Bind(Binder& bind) override;

private:
    enum class Loop { Once, Restart, BackAndForth };

    void OnEnable() override;
    void OnUpdate() override;

    AnimatedProperty _property;
    Pace _pace;
    Vec2 _from{0};
    Vec2 _to{1};
    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::InOutSine;
    Loop _loop = Loop::Once;
    bool _playsOnEnable = true;
    bool _isPlaying = false;
    float _time = 0;
};

}  // namespace tallygrid
