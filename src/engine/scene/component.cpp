#include "engine/scene/component.h"

#include "engine/core/class_name.h"
#include "engine/scene/lifecycle.h"

namespace tallygrid {

std::string Component::TypeName() const {
    return ClassName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    Lifecycle::RefreshLive(*this);
}

TaskHandle Component::StartTask(Task task) {
    return Lifecycle::StartTask(*this, std::move(task));
}

void Component::StopAllTasks() {
    Lifecycle::StopTasks(*this);
}

}  // namespace tallygrid
