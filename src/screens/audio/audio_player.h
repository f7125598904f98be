#pragma once

#include <string>

#include "engine/audio/audio.h"

namespace tallygrid {

// Plays clips on the audio source beside it, at a volume that it keeps in the preferences. On a looping
// source a clip replaces the one before; on any other, clips sound together.
//
// Attributes: saveKey, defalutVol.
class AudioPlayer : public Component {
public:
    float Vol() const { return _vol; }
    void SetVol(float value);
    AudioSource& Source() const { return *_source; }

    // A missing clip plays nothing, and neither does a silent player.
    void Play(const std::string& clipPath);
    void Play(const SoundPtr& clip);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    std::string saveKey = "Vol";
    float defalutVol = 1;
    float _vol = 0;
    Ref<AudioSource> _source;
};

}  // namespace tallygrid
