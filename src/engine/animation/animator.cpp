/*
 * Plays keyed tracks in a loop. Track::Bind parses the keys and the condition, and the Animator
 * picks the tracks whose conditions match its parameters, advances the time and writes each
 * track's value to its property. The choice of tracks is worked out afresh whenever it is needed,
 * so a changed parameter counts at once.
 */
#include "engine/animation/animator.h"

#include "engine/animation/ease.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/plain_text.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void Track::Bind(Binder& bind) {
    _property.Bind(bind, Object());

    std::string keys;
    bind.Value("keys", keys);
    for (const std::string& key : plain_text::Split(keys, ',')) {
        const std::string spaced = plain_text::ReplaceAll(key, ":", " ");
        std::vector<float> numbers;
        for (const std::string_view word : plain_text::Words(spaced)) {
            numbers.push_back(plain_text::ParseNumber<float>(word).value_or(NAN));
        }
        // Times must rise strictly, as ValueAt searches the keys by time and divides by the gap
        // between two of them. The size test guards the indexing here and in the next condition.
        const bool isInOrder = numbers.size() >= 2 && (_keys.empty() || numbers[0] > _keys.back().Time);
        if (!isInOrder || numbers.size() > 3 || !std::isfinite(numbers[0] + numbers[1] + numbers.back())) {
            bind.Fail("cannot read the key \"" + key + "\"");
        }
        // A single number serves for both components: "0.4: 2" gives (2, 2), while "0.4: 120 0"
        // gives (120, 0).
        _keys.push_back({numbers[0], {numbers[1], numbers.back()}});
    }

    std::string condition;
    if (!bind.Value("when", condition)) return;
    const size_t equals = condition.find('=');
    if (equals == std::string::npos) {
        // A flag is true when it is not 0.
        _isNegated = !condition.starts_with('!');
        _parameter = condition.substr(_isNegated ? 0 : 1);
        return;
    }
    const std::optional<int> wanted = plain_text::ParseNumber<int>(condition.substr(equals + 1));
    if (!wanted) bind.Fail("cannot read the condition \"" + condition + "\"");
    _parameter = condition.substr(0, equals);
    _wanted = *wanted;
}

// Holds the first value before the first key and the last value from the last key on. With keys 0:
// 0, 0.4: 120 and 1: 0, time 0.2 is halfway to the second key and gives 60. Needs at least one
// key.
Vec2 Track::ValueAt(float time) const {
    const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (after == _keys.begin()) return after->Value;
    const Key& before = after[-1];
    if (after == _keys.end()) return before.Value;
    return Lerp(before.Value, after->Value,
                Eased(Ease::InOutSine, (time - before.Time) / (after->Time - before.Time)));
}

void Animator::SetInteger(const std::string& parameter, int value) {
    const std::vector<Track*> before = PlayingTracks();
    _parameters[parameter] = value;
    // A new value that leaves the same tracks playing does not disturb the loop.
    if (PlayingTracks() != before) Reset();
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto known = _parameters.find(parameter);
    return known == _parameters.end() ? 0 : known->second;
}

void Animator::Reset() {
    // Goes through all tracks, not just the playing ones, because those that have just stopped
    // must return to rest too.
    for (Track* track : Object().GetComponents<Track>()) track->_property.Rest();
    _time = 0;
    _pace.Restart();
}

float Animator::TimeLeftInLoop() const {
    return LoopLength() - _time;
}

void Animator::Bind(Binder& bind) {
    if (float rate = 0; bind.Value("rate", rate)) _pace = Pace(rate);
    bind.Value("inStep", _isInStep);
}

void Animator::OnUpdate() {
    const float length = LoopLength();
    // A lone key at time 0 gives a loop of no length; fmod by zero would make the time NaN. The
    // value is still written below.
    if (length <= 0) {
        _time = 0;
    } else {
        // With a loop of 2 seconds, a frame clock at 7.5 gives 1.5 in step; otherwise 1.9 plus a
        // frame of 0.2 wraps to 0.1.
        _time = _isInStep ? static_cast<float>(std::fmod(frame_time::Time(), length))
                          : std::fmod(_time + frame_time::Delta(), length);
    }
    if (!_pace.IsDue(frame_time::Time())) return;
    for (Track* track : PlayingTracks()) track->_property.Write(track->ValueAt(_time));
}

std::vector<Track*> Animator::PlayingTracks() const {
    std::vector<Track*> tracks = Object().GetComponents<Track>();
    // For "IsReady", _wanted is 0 and _isNegated is true, so the track goes when the parameter is
    // 0 and stays when it is 1.
    std::erase_if(tracks, [this](const Track* track) {
        return (GetInteger(track->_parameter) == track->_wanted) == track->_isNegated;
    });
    return tracks;
}

// The longest playing track sets the length, and shorter ones hold their last value until the loop
// ends.
float Animator::LoopLength() const {
    float length = 0;
    for (const Track* track : PlayingTracks()) length = std::max(length, track->_keys.back().Time);
    return length;
}

}  // namespace tallygrid
