#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tallygrid {

class Animator;
class Image;
class Text;
struct AdventureBox;

// One slot of the chest row: empty, or a chest with its countdown or its "Open" label. The row tells it when
// to hop, so that all ready chests do so in step.
class BoxSlot : public Component {
public:
    // Null for an empty slot.
    void SetChest(const AdventureBox* chest);
    // Until it is told again, the chest counts as neither waiting nor ready.
    void ResetAnim();
    void ShowTime(const std::string& text);
    void HideTime();

    bool IsReady() const { return _isReady; }
    void SetReady(bool isReady);
    void SetHopping(bool isHopping);
    float TimeLeftInHop() const;

    void Bind(Binder& bind) override;

private:
    Ref<Image> img_Box;
    Ref<Animator> anim_Box;
    Ref<Text> txt_BoxTime;
    Ref<SceneObject> obj_BtnOpen;
    Ref<SceneObject> obj_BtnCannotOpen;
    Ref<SceneObject> _countdown;
    Ref<SceneObject> _readyLabel;
    bool _isReady = false;
};

}  // namespace tallygrid
