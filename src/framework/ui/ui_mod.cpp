#include "framework/ui/ui_mod.h"

#include "framework/localization/l_resources.h"

namespace tallygrid {
namespace {

std::vector<TemplatePtr> GetTemplates(const std::vector<std::string>& names) {
    std::vector<TemplatePtr> templates;
    for (const std::string& name : names) templates.push_back(UIMod<>::GetTemplate(name));
    return templates;
}

}  // namespace

TemplatePtr UIMod<>::GetTemplate(const std::string& name) {
    TemplatePtr screenTemplate = LResources::Load<Template>(name);
    if (!screenTemplate) throw AssetError(name + ": there is no such template");
    return screenTemplate;
}

SceneObject& UIMod<>::Spawn(const std::string& name) {
    return UIStack::Spawn(GetTemplate(name));
}

Ref<UIGroup> UIMod<>::Cover(const std::vector<std::string>& names, bool /*destroyBefore*/, const Args& args) {
    return UIStack::Cover(GetTemplates(names), false, args);
}

Ref<UIGroup> UIMod<>::Overlay(const std::vector<std::string>& names, const Args& args) {
    return UIStack::Overlay(GetTemplates(names), args);
}

}  // namespace tallygrid
