#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace tallygrid {

class Sound : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Sound;

    // Takes a WAV file's bytes.
    Sound(std::string path, std::string bytes);

private:
    friend class AudioSource;

    std::string _bytes;
    // The mixer's copy, made on first use.
    std::shared_ptr<void> _decoded;
};

// Plays one clip of its own, perhaps in a loop, and any number of one-shots over it.
//
// Attribute: loop.
class AudioSource : public Component {
public:
    bool Loop = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // Plays `clip` from its start, in place of the one before.
    void Play(const SoundPtr& clip);
    void Stop();
    void PlayOneShot(const SoundPtr& clip);

    void Bind(Binder& bind) override;

private:
    void OnDestroy() override { Stop(); }
    int Start(const SoundPtr& clip, bool loops);
    bool OwnsChannel() const;

    float _volume = 1;
    SoundPtr _clip;
    int _channel = -1;
};

namespace audio {

// Until this is called, and when there is no audio device, the game runs silent.
void Open();
void Close();
void SetPaused(bool paused);

// `observer` hears of every clip that is started, with or without a device.
void SetObserver(std::function<void(const std::string& path)> observer);

}  // namespace audio
}  // namespace tallygrid
