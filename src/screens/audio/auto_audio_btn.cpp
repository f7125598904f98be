/*
 * Plays the click sound in two stages: the press records whether the button was usable, and the
 * click plays only on that record.
 */
#include "screens/audio/auto_audio_btn.h"

#include "engine/templates/binder.h"
#include "engine/widgets/button.h"
#include "screens/audio/audio_manager.h"

namespace tallygrid {

void AutoAudioBtn::Bind(Binder& bind) {
    bind.Value("AudioClipPath", AudioClipPath);
}

void AutoAudioBtn::OnPointerDown(PointerEvent&) {
    const Selectable* button = Object().GetComponent<Selectable>();
    // An object without a `Selectable` counts as usable.
    _wasInteractable = !button || button->IsInteractable();
}

void AutoAudioBtn::OnPointerClick(PointerEvent&) {
    if (_wasInteractable) AudioManager::PlaySfx(AudioClipPath);
}

}  // namespace tallygrid
