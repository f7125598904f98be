#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

// Turns its object steadily.
//
// Attributes: eulerAngle (degrees a second, counter-clockwise), timeScale (false to ignore the time scale).
class Rotate : public Component {
public:
    float EulerAngle = 0;
    bool TimeScale = true;

    void Bind(Binder& bind) override;

private:
    void OnUpdate() override;
};

// Moves its object steadily along its own axes.
//
// Attribute: speed (world units a second).
class Move : public Component {
public:
    Vec2 Speed{0};

    void Bind(Binder& bind) override;

private:
    void OnUpdate() override;
};

}  // namespace tallygrid
