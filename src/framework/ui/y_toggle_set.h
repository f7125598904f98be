#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

// On each change of the toggle on its object, shows one node for on and another for off. Until the first
// change they stay as the template has them.
//
// Attributes: onNode, offNode.
class YToggleSet : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    virtual void Refresh(bool isOn);

private:
    void OnCreate() override;

    Ref<SceneObject> _onNode;
    Ref<SceneObject> _offNode;
};

}  // namespace tallygrid
