#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

// The one scene tree. A scene is a template whose instance stands at the top of the tree.
namespace tallygrid::scene {

// The objects at the top of the tree, the kept ones included.
std::vector<SceneObject*> Roots();
// The first active object with the tag, or null.
SceneObject* FindWithTag(std::string_view tag);

// At the end of the frame: destroys every object that is not kept, and builds the named scene.
void Load(std::string name);
bool CanLoad(const std::string& name);
// Raised with the scene's name after it was built.
Signal<const std::string&>& Loaded();
// `source` is asked for a scene's template first. When it has none, the built-in "Scenes/" + name serves.
void SetSource(std::function<TemplatePtr(const std::string& name)> source);

// Runs `action` after this frame's updates and before its destruction, unless its owner is gone by then.
void AtFrameEnd(Owner owner, std::function<void()> action);

// Runs at once the start hooks that wait, for a handler that has just built what must be live before it goes
// on. They would otherwise run later in the frame.
void StartWaiting();

// Notes that the picture has changed. A frame in which nothing did is not drawn.
void RequestRedraw();
// Whether a redraw was requested since this was last asked.
bool TakeRedrawRequest();

}  // namespace tallygrid::scene
