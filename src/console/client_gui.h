#pragma once

#include <string>
#include <vector>

#include "console/gui_window.h"
#include "engine/scene/component.h"
#include "framework/types/type_name.h"

namespace tallygrid {

class GuiLayer;

// Draws the developer console's windows over the dimmed game, in a design space that is scaled to the screen.
// Windows may open and close while they are being drawn.
//
// A window belongs to an owner, and goes with it: any `Tracked` object with a public field `Window`, a method
// `WinFunc` unless the window has one already, and, if it likes, methods `OnWinOpen` and `OnWinClose`.
//
// Attributes: BlackAlpha, ScreenMode, DesignResolution.
class ClientGUI : public Component {
public:
    enum class ScreenFixMode { FixedWidth, FixedHeight };

    static Ref<ClientGUI> Ins;

    // Opens the owner's window in the middle of the screen. One that is open already stays where it is.
    template <class T>
    bool ShowWindow(T& module, bool isModel) {
        return Open(module, tallygrid::TypeName<T>(), BoundWindow(module), isModel);
    }
    void CloseWindow(const Tracked& module);
    void CloseAllWindow();
    bool IsWindowOpen(const Tracked& module) const { return GetWindow(module) != nullptr; }
    // Null unless it is open.
    GUIWindow* GetWindow(const Tracked& module) const;

    void ChangeDesignResolution(Vec2 resolution);
    // The design points at the screen's top left and in its middle, and its size in design units.
    Vec2 OriginPos() const { return _originPos; }
    Vec2 CenterPos() const { return _originPos + _visibleSize / 2.f; }
    Vec2 VisibleSize() const { return _visibleSize; }

    void Bind(Binder& bind) override;

    // Clearing it closes every window in the next frame.
    bool ShowGUI = true;
    float BlackAlpha = 0.7f;
    ScreenFixMode ScreenMode = ScreenFixMode::FixedHeight;
    Vec2 DesignResolution{800, 600};

private:
    struct OpenWindow {
        Owner Module;
        GUIWindow* Window;
    };

    template <class T>
    static GUIWindow* BoundWindow([[maybe_unused]] T& module) {
        if constexpr (requires { static_cast<GUIWindow*>(&module.Window); }) {
            GUIWindow& window = module.Window;
            if constexpr (requires { module.WinFunc(); }) window.WinFunc = [&module] { module.WinFunc(); };
            if constexpr (requires { module.OnWinOpen(); })
                window.OnWinOpen = [&module] { module.OnWinOpen(); };
            if constexpr (requires { module.OnWinClose(); })
                window.OnWinClose = [&module] { module.OnWinClose(); };
            return &window;
        } else {
            return nullptr;
        }
    }

    void OnCreate() override;
    void OnUpdate() override;
    bool Open(const Tracked& module, std::string_view moduleName, GUIWindow* window, bool isModel);
    void AdjustScreen();
    void DrawWindows();
    void WindowFunc(const OpenWindow& open, bool isModal);

    Ref<GuiLayer> _layer;
    // In the order of their opening.
    std::vector<OpenWindow> _windows;
    int _nowWinID = 0;

    Vec2 _fittedPixels{0};
    Vec2 _originPos{0};
    Vec2 _visibleSize{0};
    float _scale = 1;
};

}  // namespace tallygrid
