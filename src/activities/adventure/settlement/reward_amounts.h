#pragma once

#include "engine/scene/scene_object.h"
#include "game/progress/adventure_box.h"

namespace tallygrid {

// Coins and diamonds side by side, each only when there are some. Its look is "UI/Settlement/Amounts".
class RewardAmounts : public Component {
public:
    void Show(ChestReward reward);

    void Bind(Binder& bind) override;

private:
    Ref<SceneObject> _gold;
    Ref<SceneObject> _diamond;
};

}  // namespace tallygrid
