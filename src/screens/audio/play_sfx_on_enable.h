#pragma once

#include <string>

#include "engine/templates/binder.h"
#include "screens/audio/audio_manager.h"

namespace tallygrid {

// Plays a sound each time its object becomes active.
//
// Attribute: clip.
class PlaySfxOnEnable : public Component {
public:
    void Bind(Binder& bind) override { bind.Value("clip", clip); }

private:
    void OnEnable() override { AudioManager::PlaySfx(clip); }

    std::string clip;
};

}  // namespace tallygrid
