#include "engine/scene/scene.h"

#include <optional>

#include "engine/platform/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/templates/template.h"

namespace tallygrid {
namespace {

std::vector<std::function<void()>> frameEndActions;
std::optional<std::string> requestedScene;
std::function<TemplatePtr(const std::string&)> sceneSource;
bool isRedrawRequested = true;

TemplatePtr SceneTemplate(const std::string& name) {
    const TemplatePtr offered = sceneSource ? sceneSource(name) : nullptr;
    return offered ? offered : assets::Load<Template>("Scenes/" + name);
}

SceneObject* FindTagged(const SceneObject& parent, std::string_view tag) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActive() || child->IsDestroyed()) continue;
        if (child->Tag() == tag) return child;
        if (SceneObject* below = FindTagged(*child, tag)) return below;
    }
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> scene::Roots() {
    return Lifecycle::Top().Children();
}

SceneObject* scene::FindWithTag(std::string_view tag) {
    return FindTagged(Lifecycle::Top(), tag);
}

void scene::Load(std::string name) {
    requestedScene = std::move(name);
}

bool scene::CanLoad(const std::string& name) {
    return SceneTemplate(name) != nullptr;
}

Signal<const std::string&>& scene::Loaded() {
    static Signal<const std::string&> loaded;
    return loaded;
}

void scene::SetSource(std::function<TemplatePtr(const std::string&)> source) {
    sceneSource = std::move(source);
}

void scene::AtFrameEnd(Owner owner, std::function<void()> action) {
    frameEndActions.emplace_back(WhileAlive(std::move(owner), std::move(action)));
}

void scene::RequestRedraw() {
    isRedrawRequested = true;
}

void scene::StartWaiting() {
    Lifecycle::RunStarts();
}

bool scene::TakeRedrawRequest() {
    return std::exchange(isRedrawRequested, false);
}

void Lifecycle::RunFrameEndActions() {
    while (!frameEndActions.empty()) {
        for (const auto& action : std::exchange(frameEndActions, {})) log::Guard(action);
    }
}

void Lifecycle::EndFrame() {
    RunFrameEndActions();
    DestroyDoomed();
    // What the destruction hooks asked for still belongs to this frame.
    RunFrameEndActions();
    if (requestedScene) log::Guard(LoadRequestedScene);
}

void Lifecycle::LoadRequestedScene() {
    const std::string name = *std::exchange(requestedScene, std::nullopt);
    const TemplatePtr content = SceneTemplate(name);
    if (!content) throw AssetError("there is no scene \"" + name + "\"");
    for (SceneObject* root : scene::Roots()) {
        if (!root->_isKept) root->Destroy();
    }
    DestroyDoomed();
    content->Instantiate();
    scene::Loaded().Emit(name);
}

void Lifecycle::Shutdown() {
    requestedScene.reset();
    RunFrameEndActions();
    // A destruction hook may make a manager anew.
    while (Top().ChildCount() > 0) {
        for (SceneObject* root : scene::Roots()) root->Destroy();
        DestroyDoomed();
    }
    frameEndActions.clear();
    sceneSource = nullptr;
}

}  // namespace tallygrid
