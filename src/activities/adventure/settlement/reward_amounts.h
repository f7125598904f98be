#pragma once

#include "engine/scene/scene_object.h"
#include "game/progress/adventure_box.h"

namespace tallygrid {

// Coins and diamonds side by side. Its look is "UI/Settlement/Amounts".
class RewardAmounts : public Component {
public:
    // Each amount only when there are some.
    void Show(ChestReward reward);
    // Both amounts, a 0 among them.
    void ShowBoth(ChestReward reward);

    void Bind(Binder& bind) override;

private:
    Ref<SceneObject> _gold;
    Ref<SceneObject> _diamond;
};

}  // namespace tallygrid
