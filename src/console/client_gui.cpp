/*
 * Keeps a list of open windows, each paired with its owner, and draws them every frame in design
 * units. `Open` and `CloseWindow` change the list and run the window's callbacks, while `OnUpdate`
 * drops windows whose owner is gone, brings `ShowGUI` in line with the list and runs the layer.
 * Callbacks may change the list at any moment, so the loops that run them work on a copy and test
 * each entry again. Positions depend on `AdjustScreen`, which has to run before they are read.
 */
#include "console/client_gui.h"

#include "engine/gui/gui_layer.h"
#include "engine/platform/log.h"
#include "engine/scene/screen.h"
#include "engine/templates/binder.h"

namespace tallygrid {

Ref<ClientGUI> ClientGUI::Ins;

void ClientGUI::Bind(Binder& bind) {
    bind.Value("BlackAlpha", BlackAlpha);
    bind.Value("DesignResolution", DesignResolution);
    bind.Choice("ScreenMode", ScreenMode,
                {{"FixedWidth", ScreenFixMode::FixedWidth}, {"FixedHeight", ScreenFixMode::FixedHeight}});
}

void ClientGUI::OnCreate() {
    if (Ins) {
        log::Error("ClientDebugGUI has been created mutiple times!");
        SetEnabled(false);
        return;
    }
    Ins = this;
    Object().KeepAcrossScenes();
    _layer = Object().AddComponent<GuiLayer>();
    AdjustScreen();
}

void ClientGUI::OnUpdate() {
    // Comes first, because the window is a field of its owner and its pointer must not be used
    // once the owner is gone.
    std::erase_if(_windows, [](const OpenWindow& open) { return !open.Module; });
    if (!ShowGUI) CloseAllWindow();
    // Read from the list again, since an `OnWinClose` may have opened another window.
    ShowGUI = !_windows.empty();
    if (!ShowGUI) {
        _layer->Clear();
        return;
    }
    AdjustScreen();
    _layer->Run(_originPos, _scale, [this] { DrawWindows(); });
}

bool ClientGUI::Open(const Tracked& module, std::string_view moduleName, GUIWindow* window, bool isModel) {
    ShowGUI = true;
    if (!window || !window->WinFunc) {
        log::Error("Object [{}] has no {}!", moduleName, window ? "WinFunc" : "Window");
        return false;
    }
    // A window that is already open gets a new ID as well, but keeps its place and its `IsModel`,
    // and `OnWinOpen` does not run again.
    window->WinID = _nowWinID++;
    if (IsWindowOpen(module)) return true;

    AdjustScreen();
    window->IsModel = isModel;
    window->CenterOn(CenterPos());
    // Runs before the window joins the list, so `IsWindowOpen` is still false inside it.
    if (window->OnWinOpen) window->OnWinOpen();
    _windows.push_back({module, window});
    return true;
}

void ClientGUI::CloseWindow(const Tracked& module) {
    if (GUIWindow* window = GetWindow(module)) {
        // Removed before `OnWinClose` runs, so a callback that closes the same window again finds
        // nothing and does not recurse.
        std::erase_if(_windows, [window](const OpenWindow& open) { return open.Window == window; });
        window->WinID = GUIWindow::Closed;
        if (window->OnWinClose) window->OnWinClose();
    }
    if (_windows.empty()) ShowGUI = false;
}

void ClientGUI::CloseAllWindow() {
    // Only the windows open at this moment are closed; one that a callback opens meanwhile stays.
    // The owner is tested each time, as a callback may destroy a later one.
    for (const OpenWindow& open : std::vector(_windows)) {
        if (open.Module) CloseWindow(*open.Module);
    }
}

GUIWindow* ClientGUI::GetWindow(const Tracked& module) const {
    for (const OpenWindow& open : _windows) {
        if (open.Module.Get() == &module) return open.Window;
    }
    return nullptr;
}

void ClientGUI::ChangeDesignResolution(Vec2 resolution) {
    DesignResolution = resolution;
    // No screen has this size, so `AdjustScreen` does not return early although the pixels are
    // unchanged.
    _fittedPixels = Vec2(0);
    AdjustScreen();
}

void ClientGUI::AdjustScreen() {
    if (_fittedPixels == screen::PixelSize()) return;
    _fittedPixels = screen::PixelSize();

    const int fixedAxis = ScreenMode == ScreenFixMode::FixedWidth ? 0 : 1;
    const int freeAxis = 1 - fixedAxis;
    // With a design of 800 by 600, `FixedHeight` and 1920 by 1080 pixels, the scale is 1.8, about
    // 1067 by 600 units are visible, and x starts near -133. The middle is then still (400, 300).
    _scale = _fittedPixels[fixedAxis] / DesignResolution[fixedAxis];
    _visibleSize = _fittedPixels / _scale;
    // Whichever axis has room to spare shifts x: windows count on the screen's top being at y = 0.
    _originPos = {-(_visibleSize[freeAxis] - DesignResolution[freeAxis]) / 2, 0};
}

void ClientGUI::DrawWindows() {
    if (!ShowGUI) return;
    if (BlackAlpha > 0) gui::Backdrop(Color::Black().WithAlpha(BlackAlpha));

    bool hasModal = false;
    for (const OpenWindow& open : std::vector(_windows)) {
        if (!open.Module || !IsWindowOpen(*open.Module)) continue;
        // Only the first `IsModel` window in the order of opening is modal. A second one is drawn
        // as an ordinary window until the first has closed.
        const bool isModal = open.Window->IsModel && !hasModal;
        hasModal |= isModal;
        WindowFunc(open, isModal);
    }
}

void ClientGUI::WindowFunc(const OpenWindow& open, bool isModal) {
    // A copy, because `WinFunc` may close the window or destroy its owner while it runs. It also
    // keeps the old place for the comparison below.
    const GUIWindow window = *open.Window;
    const Rect dragged = gui::Window(window.WinID, window.WinRect, window.WinTitle,
                                     {.IsDraggable = window.Dragable, .IsModal = isModal}, window.WinFunc);
    // A window that has placed itself anew while drawing keeps that place.
    if (open.Module && dragged != window.WinRect) open.Window->WinRect = dragged;
}

}  // namespace tallygrid
