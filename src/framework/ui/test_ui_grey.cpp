/*
 * Creates an overlay with a GUI layer when enabled, runs a small window on it every frame, and
 * destroys the overlay when disabled.
 */
#include "framework/ui/test_ui_grey.h"

#include "framework/ui/ui_grey.h"

namespace tallygrid {
namespace {

const Rect WindowPlace{{10, 10}, {210, 130}};

}  // namespace

void TestUIGrey::OnEnable() {
    SceneObject& overlay = SceneObject::Create("TestUIGrey");
    overlay.FillParent();
    _layer = overlay.AddComponent<GuiLayer>();
}

void TestUIGrey::OnUpdate() {
    Graphic& graphic = Object().Require<Graphic>();
    const auto button = [&graphic] {
        if (gui::Button("Toggle")) UIGrey::SetGreyMaterail(graphic, !UIGrey::IsGrey(graphic));
    };
    _layer->Run(Vec2(0), 1, [&] { gui::Window(0, WindowPlace, "Grey", {}, button); });
}

void TestUIGrey::OnDisable() {
    // The overlay may already have been destroyed by something else, so the reference is tested
    // first.
    if (_layer) _layer->Object().Destroy();
}

}  // namespace tallygrid
