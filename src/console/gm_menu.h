#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/gm_window.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tallygrid {

// The game-master console's menu: a strip along the bottom of the screen with a button for each window. F1 or
// a third finger opens and closes it, and the back key closes it.
class GMMenu : public Component, public BackKeyHandler {
public:
    void AddWindow(std::string name, std::unique_ptr<GMWindow> obj);

    void WinFunc();
    void OnWinOpen();
    void OnWinClose();
    bool OnBackKey() override;

    GUIWindow Window{"GM控制台", 0, 0, false};

private:
    static constexpr int NoneSelected = -1;

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Toggle();
    void Select(int choice);
    void DockAtBottom();

    std::vector<std::unique_ptr<GMWindow>> _list;
    std::vector<std::string> _btnList;
    int _selected = NoneSelected;
    int _lastTouchCount = 0;
};

}  // namespace tallygrid
