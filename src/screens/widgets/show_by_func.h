#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tallygrid {

// Implemented by a component whose methods a template may call by name.
class NamedMethods {
public:
    // What the method returns; nothing when there is none of that name.
    virtual std::optional<std::any> CallMethod(std::string_view name) = 0;

protected:
    ~NamedMethods() = default;
};

// Shows or hides objects by the answer of another component's method. It asks once, when it is created.
//
// Attributes: InvokeTarget, FuncName, Show (false turns the answer round), Targets (its own object when
// absent).
class ShowByFunc : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    // Logs why there is no answer.
    std::optional<bool> Ask() const;

    Ref<SceneObject> InvokeTarget;
    std::string FuncName;
    bool Show = true;
    std::vector<Ref<SceneObject>> Targets;
};

}  // namespace tallygrid
