#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/pace.h"
#include "engine/animation/property.h"

namespace tallygrid {

// Keyed values for one property, played by the animator on the same object while its condition holds.
//
// Attributes: property, target, when ("IsReady", "!IsReady" or "ActivityID=2"; always when absent), and keys,
// as in "0: 0 0, 0.4: 120 0, 1: 0 0": seconds, each with a value. The last key's time is the loop's length.
class Track : public Component {
public:
    void Bind(Binder& bind) override;

private:
    friend class Animator;

    struct Key {
        float Time;
        Vec2 Value;
    };

    Vec2 ValueAt(float time) const;

    AnimatedProperty _property;
    std::vector<Key> _keys;
    std::string _parameter;
    int _wanted = 0;
    bool _isNegated = false;
};

// Loops those tracks of its object whose conditions hold, all in step. When the choice changes, the others
// return to rest and the loop begins anew.
//
// Attributes: rate (new looks a second, as `Pace` has it; in every frame when absent), and inStep: the loop
// follows the frame clock rather than beginning when its object appears, so that all loops in step of one
// length move together. A loop that moves now and then and rests in between needs it to keep a screen with
// several of them still for as long as one of them would be.
class Animator : public Component {
public:
    void SetBool(const std::string& parameter, bool value) { SetInteger(parameter, value); }
    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;
    // Returns everything to rest and begins the loop anew.
    void Reset();

    // The seconds until the running loop ends; 0 when no track plays.
    float TimeLeftInLoop() const;

    void Bind(Binder& bind) override;

private:
    void OnUpdate() override;
    std::vector<Track*> PlayingTracks() const;
    float LoopLength() const;

    std::map<std::string, int> _parameters;
    Pace _pace;
    bool _isInStep = false;
    float _time = 0;
};

}  // namespace tallygrid
