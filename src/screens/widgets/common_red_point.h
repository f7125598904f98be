#pragma once

#include "engine/scene/component.h"
#include "game/tasks/notify_mark.h"

namespace tallygrid {

// A red dot that follows a mark. It forgets the mark when it is disabled.
//
// Attribute: goRedPoint.
class CommonRedPoint : public Component {
public:
    // Null only hides the dot.
    void SetData(Ref<NotifyMark> newMark);
    void SetRedPoint(bool isShow);

    void Bind(Binder& bind) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unbind();

    Ref<SceneObject> goRedPoint;
    Ref<NotifyMark> mark;
};

}  // namespace tallygrid
