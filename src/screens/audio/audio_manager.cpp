#include "screens/audio/audio_manager.h"

#include "client/core/client.h"
#include "engine/platform/random.h"
#include "engine/templates/binder.h"
#include "framework/resources/u_resources.h"

namespace tallygrid {

void AudioManager::PlaySfx(const std::string& clipPath) {
    if (Ins()) Ins()->SfxPlayer->Play(clipPath);
}

void AudioManager::PlayRandomMusic() {
    MusicPlayer->Play(RandomTrack());
}

void AudioManager::VideoPlayStart() {
    musicIsOn = MusicPlayer->Vol() >= 1;
    if (musicIsOn) MusicPlayer->SetVol(0);
}

void AudioManager::VideoPlayCancel() {
    if (!musicIsOn) return;
    MusicPlayer->SetVol(1);
    PlayRandomMusic();
}

void AudioManager::Bind(Binder& bind) {
    bind.Field("MusicPlayer", MusicPlayer);
    bind.Field("SfxPlayer", SfxPlayer);
    bind.Field("VoicePlayer", VoicePlayer);
    bind.Value("MusicList", MusicList);
    bind.Handler("PlayRandomMusic", &AudioManager::PlayRandomMusic);
    bind.Handler("VideoPlayStart", &AudioManager::VideoPlayStart);
    bind.Handler("VideoPlayCancel", &AudioManager::VideoPlayCancel);
}

void AudioManager::OnStart() {
    StartTask(StartMusic());
}

// A track is long, so it is read once the game has started and its first screen is up, which it would only
// delay. Muted music runs too, since the settings only turn its volume up.
Task AudioManager::StartMusic() {
    while (!Client::IsInited()) co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    if (const SoundPtr track = RandomTrack()) MusicPlayer->Source().Play(track);
}

SoundPtr AudioManager::RandomTrack() const {
    if (MusicList.empty()) return nullptr;
    return UResources::Load<Sound>(MusicList[random::Range(0, static_cast<int>(MusicList.size()))]);
}

}  // namespace tallygrid
