#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tallygrid {

class Image;
class Text;

// One chest in a `ChestOpening`, with the coins and diamonds that fly out of it. The template lays the two
// rewards out where they come to rest.
class OpenedChest : public Component {
public:
    static constexpr float PopSeconds = 0.45f;
    static constexpr float SettleSeconds = 0.15f;
    static constexpr float FlightSeconds = 1;
    static constexpr float FadeSeconds = 1;

    // The pictures of a chest of this kind, 1 to 4, in place of the template's.
    void SetKind(int boxID);
    void SetRewards(int coins, int diamonds);
    // Where either amount is nothing, only the other flies, to the middle. The diamonds do when both are.
    void LeaveOutEmptyReward();

    // The three steps of the opening.
    void PopUp();
    void Open();
    void ShowAmounts();

    void Bind(Binder& bind) override;

private:
    struct Reward {
        Ref<SceneObject> Group;
        Ref<SceneObject> Background;
        Ref<Text> Label;
        int Amount = 0;
    };

    std::vector<Reward*> FlyingRewards();

    Ref<SceneObject> img_BGLight;
    Ref<Image> img_BoxClose;
    Ref<Image> img_BoxOpen;
    Reward _gold;
    Reward _diamond;
    bool _showsEmptyReward = true;
};

}  // namespace tallygrid
