/*
 * Restores the saved volume on creation, then hands each clip to the source beside it.
 */
#include "screens/audio/audio_player.h"

#include <fmt/format.h>

#include "engine/platform/plain_text.h"
#include "engine/platform/preferences.h"
#include "engine/templates/binder.h"
#include "framework/resources/u_resources.h"

namespace tallygrid {

void AudioPlayer::SetVol(float value) {
    _vol = value;
    _source->SetVolume(value);
    preferences::SetString(saveKey, fmt::to_string(value));
}

void AudioPlayer::Play(const std::string& clipPath) {
    Play(UResources::Load<Sound>(clipPath));
}

void AudioPlayer::Play(const SoundPtr& clip) {
    // A clip asked for at volume 0 is dropped, not started mute, so raising the volume later does
    // not bring it in.
    if (!clip || _vol <= 0) return;
    if (_source->Loop) {
        _source->Play(clip);
    } else {
        _source->PlayOneShot(clip);
    }
}

void AudioPlayer::Bind(Binder& bind) {
    bind.Value("saveKey", saveKey);
    bind.Value("defalutVol", defalutVol);
}

void AudioPlayer::OnCreate() {
    _source = Object().Require<AudioSource>();
    // Saved text that does not parse as a number gives `defalutVol`. Both attributes must be bound
    // by now.
    _vol = plain_text::ParseNumber<float>(preferences::GetString(saveKey)).value_or(defalutVol);
    _source->SetVolume(_vol);
}

}  // namespace tallygrid
