#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace tallygrid {

// Something of an object that a template can animate.
enum class Property {
    // "position": an offset from the anchored position at which the object was last put by anything else.
    Position,
    // "scale".
    Scale,
    // "rotation".
    Rotation,
    // "size": the size delta.
    Size,
    // "alpha": of the object's canvas group, or else of its graphic.
    Alpha,
};

// One property of one object, with the value that it had at rest. A single number fills both halves.
class AnimatedProperty {
public:
    // Takes the attributes target (the component's own object when absent) and property.
    void Bind(Binder& bind, SceneObject& ownObject);

    void Write(Vec2 value);
    void Rest();

private:
    Vec2 Read() const;
    void Shift(Vec2 offset);

    Ref<SceneObject> _target;
    Property _property = Property::Scale;
    bool _hasRest = false;
    Vec2 _rest{0};
    Vec2 _home{0};
    Vec2 _offset{0};
};

}  // namespace tallygrid
