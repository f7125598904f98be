#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tallygrid {

class Text;
struct SignItemData;

// One day of the sign-in dialog. It has a text for each reward of its day.
class SignItem : public Component {
public:
    void SetData(const SignItemData& data);
    void SetFinishMask();
    void SetToday(bool isToday);

    void Bind(Binder& bind) override;

private:
    Ref<SceneObject> bgNormal;
    Ref<SceneObject> bgToday;
    Ref<SceneObject> mask_Finish;
    std::vector<Ref<Text>> text_RewardNum;
};

}  // namespace tallygrid
