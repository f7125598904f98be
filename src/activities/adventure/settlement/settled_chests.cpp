/*
 * Fills the template's fixed chest slots from the lock states, and the key count beside them.
 */
#include "activities/adventure/settlement/settled_chests.h"

#include "activities/adventure/chests/chest_picture.h"
#include "client/core/client.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"

namespace tallygrid {

void SettledChests::Show(const std::vector<bool>& boxLockState, int keys) {
    // The template sets the number of slots: with 4 slots and 2 chests, slots 2 and 3 are hidden,
    // and chests beyond the last slot are not drawn.
    for (size_t slot = 0; slot < obj_Box.size(); ++slot) {
        const bool hasChest = slot < boxLockState.size();
        obj_Box[slot]->SetActive(hasChest);
        if (!hasChest) continue;
        // The lock states carry no kind, so the picture comes from the game's list, which must
        // still have the same order.
        image_Box[slot]->SetSprite(ChestPicture(Client::Ins->Game->AdventureBoxList.at(slot).BoxID));
        obj_lock[slot]->SetActive(boxLockState[slot]);
        obj_Unlock[slot]->SetActive(!boxLockState[slot]);
    }
    txt_KeyNum->SetText("x" + std::to_string(keys));
}

void SettledChests::Bind(Binder& bind) {
    bind.Field("obj_Box", obj_Box);
    bind.Field("image_Box", image_Box);
    bind.Field("obj_lock", obj_lock);
    bind.Field("obj_Unlock", obj_Unlock);
    bind.Field("txt_KeyNum", txt_KeyNum);
}

}  // namespace tallygrid
