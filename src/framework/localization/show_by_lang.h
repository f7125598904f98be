#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/localization/language_enum.h"

namespace tallygrid {

// When it is created, shows its targets only in the listed languages; or, with `show` false, only in the
// others. Without targets it acts on its own object.
//
// Attributes: langs, show, Targets.
class ShowByLang : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    std::vector<LanguageEnum> _langs;
    bool _show = false;
    std::vector<Ref<SceneObject>> _targets;
};

}  // namespace tallygrid
