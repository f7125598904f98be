/*
 * Switches objects on or off by the current language. OnCreate compares the languages that Bind
 * read with Localization's, so that must be set before the component is created; a later change is
 * not followed.
 */
#include "framework/localization/show_by_lang.h"

#include <algorithm>

#include "engine/templates/binder.h"
#include "framework/localization/localization.h"

namespace tallygrid {

void ShowByLang::Bind(Binder& bind) {
    std::vector<std::string> names;
    bind.Value("langs", names);
    for (const std::string& name : names) {
        const std::optional<LanguageEnum> language = ParseLanguage(name);
        if (!language) bind.Fail("there is no language \"" + name + '"');
        _langs.push_back(*language);
    }
    bind.Value("show", _show);
    bind.Field("Targets", _targets);
}

void ShowByLang::OnCreate() {
    const bool isListed = std::ranges::find(_langs, Localization::Language()) != _langs.end();
    if (_targets.empty()) _targets.push_back(Object());
    // With langs "zh" and show false, zh gives true == false and hides the targets, while en gives
    // false == false and shows them.
    for (const Ref<SceneObject>& target : _targets) target->SetActive(isListed == _show);
}

}  // namespace tallygrid
