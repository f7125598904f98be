/*
 * Draws one slot and plays its hop. Being ready and hopping are kept apart: SetReady switches the
 * label and a flag that the row reads back, while SetHopping touches the animator alone. Losing
 * readiness ends the hop, but gaining it does not start one, which is left to the row.
 */
#include "activities/adventure/chests/box_slot.h"

#include "activities/adventure/chests/chest_picture.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "game/progress/adventure_box.h"

namespace tallygrid {

// The pointer is not kept, so the row has to call this again when its chests change. An emptied
// slot keeps its last picture and just swaps its buttons.
void BoxSlot::SetChest(const AdventureBox* chest) {
    if (chest) img_Box->SetSprite(ChestPicture(chest->BoxID));
    obj_BtnOpen->SetActive(chest != nullptr);
    obj_BtnCannotOpen->SetActive(chest == nullptr);
}

void BoxSlot::ResetAnim() {
    HideTime();
    SetReady(false);
    anim_Box->Reset();
}

void BoxSlot::ShowTime(const std::string& text) {
    txt_BoxTime->SetText(text);
    _countdown->SetActive(true);
}

void BoxSlot::HideTime() {
    _countdown->SetActive(false);
}

void BoxSlot::SetReady(bool isReady) {
    _isReady = isReady;
    _readyLabel->SetActive(isReady);
    if (!isReady) SetHopping(false);
}

void BoxSlot::SetHopping(bool isHopping) {
    anim_Box->SetBool("IsReady", isHopping);
}

float BoxSlot::TimeLeftInHop() const {
    return anim_Box->TimeLeftInLoop();
}

void BoxSlot::Bind(Binder& bind) {
    bind.Field("img_Box", img_Box);
    bind.Field("anim_Box", anim_Box);
    bind.Field("txt_BoxTime", txt_BoxTime);
    bind.Field("obj_BtnOpen", obj_BtnOpen);
    bind.Field("obj_BtnCannotOpen", obj_BtnCannotOpen);
    bind.Field("Countdown", _countdown);
    bind.Field("Ready", _readyLabel);
}

}  // namespace tallygrid
