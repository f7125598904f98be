#pragma once

#include <string>
#include <vector>

#include "framework/util/singleton.h"
#include "screens/audio/audio_player.h"

namespace tallygrid {

// The scene's three sound players. It starts the music soon after the game has started.
class AudioManager : public Singleton<AudioManager> {
public:
    // Plays on the effect player. A scene without sound stays silent.
    static void PlaySfx(const std::string& clipPath);

    void PlayRandomMusic();

    // Silence music that is at full volume for the length of a video, and bring it back.
    void VideoPlayStart();
    void VideoPlayCancel();

    void Bind(Binder& bind) override;

    Ref<AudioPlayer> MusicPlayer;
    Ref<AudioPlayer> SfxPlayer;
    Ref<AudioPlayer> VoicePlayer;

private:
    void OnStart() override;
    Task StartMusic();
    SoundPtr RandomTrack() const;

    std::vector<std::string> MusicList;
    bool musicIsOn = false;
};

}  // namespace tallygrid
