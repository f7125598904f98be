#pragma once

#include "framework/ui/y_toggle_set.h"
#include "screens/audio/audio_manager.h"

namespace tallygrid {

// A switch of the settings: it swaps its two looks and clicks on every change.
class SettingToggle : public YToggleSet {
private:
    void Refresh(bool isOn) override {
        YToggleSet::Refresh(isOn);
        AudioManager::PlaySfx("Audio/Click_1");
    }
};

}  // namespace tallygrid
