/*
 * Asks a named method of another object for a bool, once at creation, and shows or hides the
 * targets by it. Without an object, a name or a bool in reply, the targets stay as they were.
 */
#include "screens/widgets/show_by_func.h"

#include "engine/core/class_name.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void ShowByFunc::Bind(Binder& bind) {
    bind.OptionalField("InvokeTarget", InvokeTarget);
    bind.Value("FuncName", FuncName);
    bind.Value("Show", Show);
    bind.Field("Targets", Targets);
}

void ShowByFunc::OnCreate() {
    if (!InvokeTarget || FuncName.empty()) return;
    const std::optional<bool> answer = Ask();
    if (!answer) return;
    if (Targets.empty()) Targets.emplace_back(Object());
    // Show is the answer that makes the targets appear: when it is false, they show on false and
    // hide on true.
    for (const Ref<SceneObject>& target : Targets) target->SetActive(*answer == Show);
}

std::optional<bool> ShowByFunc::Ask() const {
    NamedMethods* methods = InvokeTarget->GetComponent<NamedMethods>();
    const std::string typeName = methods ? ClassName(typeid(*methods)) : InvokeTarget->Name();
    const std::optional<std::any> result = methods ? methods->CallMethod(FuncName) : std::nullopt;
    // Reached both when the object has no NamedMethods and when the method is not found; the log
    // names the object in the first case and the class in the second.
    if (!result) {
        log::Error("ShowByFunc: {}.{} not found!", typeName, FuncName);
        return std::nullopt;
    }
    if (const bool* answer = std::any_cast<bool>(&*result)) return *answer;
    log::Error("ShowByFunc: {}.{} should return bool!", typeName, FuncName);
    return std::nullopt;
}

}  // namespace tallygrid
