#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

// A progress bar. It stretches the object named "Fill" over a share of that object's parent, from the left.
class Slider : public Component {
public:
    float Value() const { return _value; }
    // From 0 to 1.
    void SetValue(float value);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override { SetValue(_value); }

    Ref<SceneObject> _fill;
    float _value = 0;
};

}  // namespace tallygrid
