#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tallygrid {

class Image;
class Text;

// What the player holds at a season's end: each chest, marked as locked or open, and the keys. Its look is
// "UI/Settlement/Chests".
class SettledChests : public Component {
public:
    void Show(const std::vector<bool>& boxLockState, int keys);

    void Bind(Binder& bind) override;

private:
    // By slot.
    std::vector<Ref<SceneObject>> obj_Box;
    std::vector<Ref<Image>> image_Box;
    std::vector<Ref<SceneObject>> obj_lock;
    std::vector<Ref<SceneObject>> obj_Unlock;
    Ref<Text> txt_KeyNum;
};

}  // namespace tallygrid
