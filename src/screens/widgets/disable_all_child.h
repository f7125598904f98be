#pragma once

#include <vector>

#include "engine/templates/binder.h"

namespace tallygrid {

// Hides and shows a group of objects together.
//
// Attribute: HideObjects.
class DisableAllChild : public Component {
public:
    void HideAllObjects() { SetAllActive(false); }
    void ShowAllObjects() { SetAllActive(true); }

    void Bind(Binder& bind) override { bind.Field("HideObjects", HideObjects); }

private:
    void SetAllActive(bool active) {
        for (const Ref<SceneObject>& object : HideObjects) object->SetActive(active);
    }

    std::vector<Ref<SceneObject>> HideObjects;
};

}  // namespace tallygrid
