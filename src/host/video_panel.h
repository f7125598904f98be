#pragma once

#include "host/host_panel.h"

namespace tallygrid {

class Slider;
class Text;

// A simulated rewarded video: a countdown, at whose end the panel is accepted. The game is paused meanwhile,
// as it is behind a real one.
class VideoPanel : public HostPanel {
public:
    static constexpr float Seconds = 5;

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { ResumeGame(); }
    void ShowProgress();
    void ResumeGame();

    Ref<Text> _countdown;
    Ref<Slider> _progress;
    float _elapsed = 0;
    bool _hasPausedGame = false;
};

}  // namespace tallygrid
