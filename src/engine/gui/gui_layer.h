#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace tallygrid {

class GuiContext;

// Shows windows of the immediate-mode GUI on an object that fills the screen. It costs nothing until it is
// first run.
//
// Every window and control is mirrored by a child object, named "window/row/label". Those of the windows
// are the layer's only hit targets, so a press beside a window goes on to the game; the others let a script
// find a control as it finds any object.
class GuiLayer : public Graphic, public PressHandler, public WheelHandler, public TypingHandler {
public:
    GuiLayer();
    ~GuiLayer() override;

    // To be called in every frame in which the GUI shows. It calls `pass` once for each input that is
    // waiting, and once more. A design point p appears at the window pixel (p - origin) * scale.
    void Run(Vec2 origin, float scale, const gui::Contents& pass);
    // Shows nothing until the next run.
    void Clear();

    void Draw(Painter& painter) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    bool OnWheel(float steps) override;
    void OnTyped(const std::string& text) override;
    void OnComposing(const std::string&) override {}
    void OnKey(const std::string& key) override;

private:
    // Changes the state of mouse and keyboard for the pass that follows.
    using InputStep = std::function<void(GuiContext&)>;

    void QueuePointer(Vec2 screenPoint, bool isDown);
    void QueuePointerLeaving();
    void RunPass(const gui::Contents& pass, float seconds = 0);
    void MirrorAreas();
    void HoldKeyboard(bool holds);

    std::unique_ptr<GuiContext> _context;
    std::vector<InputStep> _inputSteps;
    std::vector<Ref<SceneObject>> _mirrors;
    std::optional<int> _finger;
    bool _isShowing = false;
};

}  // namespace tallygrid
