#pragma once

#include "engine/scene/scene_object.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// Fits the game to a display of any shape. It keeps the game area between a tallest and a widest shape, shows
// filler edges on what is left over, and places the safe area inside it, clear of the display's cut-outs.
// While the display or its safe area is empty, the last fit stays.
//
// Attributes: Tall and Wide (shapes, as "width height"), BottomMargin (false lets the safe area reach down).
class ScreenFit : public Singleton<ScreenFit> {
public:
    // Whether a fit is possible now.
    bool Check() const;
    // Does nothing unless the display has another size than at the last fit.
    void Resize();
    // The display's safe area about the display's middle, times `scale`, and clipped to `gameRect`.
    Rect GetSafeAreaRect(float scale, const Rect& gameRect) const;
    static Vec2 GetMainGameViewSize();

    void Bind(Binder& bind) override;

    Ref<SceneObject> GameArea;
    // May be absent.
    Ref<SceneObject> SafeArea;

private:
    void OnUpdate() override;
    void OnResize() override;
    void FitGameArea(Vec2 canvas);
    void FitSafeArea(const Rect& safe);

    Vec2 Tall{1125, 2436};
    Vec2 Wide{4, 3};
    bool BottomMargin = true;
    Ref<SceneObject> LeftEdge;
    Ref<SceneObject> RightEdge;
    Ref<SceneObject> TopEdge;
    Ref<SceneObject> BottomEdge;
    Vec2 lastSize{0};
    bool fited = false;
};

}  // namespace tallygrid
