#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tallygrid {

// The engine's side of the scene: it calls the components' hooks, runs their tasks and carries out
// destruction. Nothing outside the engine needs it.
class Lifecycle {
public:
    // The object above all others. Its rectangle is the screen.
    static SceneObject& Top();
    static void FitTopToScreen();

    static void Create(Component& component);
    // Calls the enable or the disable hook when the component's being live has changed.
    static void RefreshLive(Component& component);
    static void TellResized(const SceneObject& object);
    static void TellChildrenChanged(const SceneObject& object);
    static void TellPaused(bool paused);
    static void TellQuit();

    static void RunStarts();
    static void RunUpdates();

    static TaskHandle StartTask(Component& owner, Task task);
    static void StopTasks(Component& owner);
    static void RunTasks();

    static void Doom(SceneObject& object);
    static void RunFrameEndActions();
    // Runs the end-of-frame actions, destroys the doomed objects and loads a scene that was asked for.
    static void EndFrame();
    static void Shutdown();

private:
    static void DestroyDoomed();
    static void LoadRequestedScene();
    static void DropEndedTasks();
};

}  // namespace tallygrid
