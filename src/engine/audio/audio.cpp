/*
 * Plays clips on the channels of SDL_mixer. A source remembers the channel of its last `Play`, so
 * that `Stop` and `SetVolume` reach that sound; one-shots are let go as soon as they start.
 * Without an open device the calls still run, but nothing sounds.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/log.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Channels = 24;

bool isOpen = false;
std::function<void(const std::string&)> currentObserver;

}  // namespace

Sound::Sound(std::string path, std::string bytes) : Asset(std::move(path)), _bytes(std::move(bytes)) {
    if (!_bytes.starts_with("RIFF")) throw std::runtime_error("not a WAV file");
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (OwnsChannel()) Mix_Volume(_channel, static_cast<int>(_volume * MIX_MAX_VOLUME));
}

void AudioSource::Play(const SoundPtr& clip) {
    // Has to come before `_clip` changes, as `OwnsChannel` compares the channel's chunk with it.
    Stop();
    _clip = clip;
    _channel = Start(clip, Loop);
}

void AudioSource::Stop() {
    if (OwnsChannel()) Mix_HaltChannel(_channel);
    _channel = -1;
}

void AudioSource::PlayOneShot(const SoundPtr& clip) {
    Start(clip, false);
}

void AudioSource::Bind(Binder& bind) {
    bind.Value("loop", Loop);
}

int AudioSource::Start(const SoundPtr& clip, bool loops) {
    if (!clip) return -1;
    // Told before the device is checked, so the observer hears of clips in a silent game too.
    if (currentObserver) currentObserver(clip->Path());
    if (!isOpen) return -1;
    if (!clip->_bytes.empty()) {
        // Emptying the bytes makes this a single attempt; a clip that fails to decode stays
        // silent.
        const std::string bytes = std::exchange(clip->_bytes, {});
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) log::Error("{}.wav: {}", clip->Path(), Mix_GetError());
        clip->_decoded = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    }
    // Gives -1 when all channels are busy, so a new sound is dropped rather than cutting off
    // another.
    const int channel = Mix_GroupAvailable(-1);
    if (!clip->_decoded || channel < 0) return -1;
    // A channel keeps the volume of its last sound. Here 0.5 gives 64 of 128.
    Mix_Volume(channel, static_cast<int>(_volume * MIX_MAX_VOLUME));
    return Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip->_decoded.get()), loops ? -1 : 0);
}

bool AudioSource::OwnsChannel() const {
    // A finished channel may since have gone to another clip, which its chunk shows.
    return isOpen && _channel >= 0 && Mix_GetChunk(_channel) == _clip->_decoded.get();
}

void audio::Open() {
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
    if (isOpen) {
        Mix_AllocateChannels(Channels);
    } else {
        log::Info("no audio device, so the game runs silent");
    }
}

void audio::Close() {
    // A second call does nothing.
    if (std::exchange(isOpen, false)) Mix_CloseAudio();
}

void audio::SetPaused(bool paused) {
    if (isOpen) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void audio::SetObserver(std::function<void(const std::string&)> observer) {
    currentObserver = std::move(observer);
}

}  // namespace tallygrid
