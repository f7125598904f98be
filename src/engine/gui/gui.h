#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

// The controls of the immediate-mode GUI, for developers' windows. Each call draws its control and answers
// with what the user did to it, and may be made only within `GuiLayer::Run`. Places are the layer's design
// units, y down. Controls stand one below the other, and a width or height of 0 leaves it to the control.
namespace tallygrid::gui {

using Contents = std::function<void()>;

struct WindowOptions {
    // By its title strip.
    bool IsDraggable = false;
    // It takes every press, wherever that falls.
    bool IsModal = false;
};

// Answers with the rectangle as a drag has left it.
Rect Window(int id, const Rect& rect, const std::string& title, WindowOptions options,
            const Contents& contents);

// Covers the screen behind all windows. Presses pass through.
void Backdrop(Color color);

// Puts its controls side by side. The name tells them from those of other rows that have the same labels.
void Row(const std::string& name, const Contents& contents);

// Takes up this height, however little its contents need.
void Area(float height, const Contents& contents);

// A box whose contents scroll up and down. It remembers how far.
void ScrollView(const std::string& name, Vec2 size, const Contents& contents);

void Label(const std::string& text, float width = 0);

// A text that looks like a field and cannot be changed. It grows to fit.
void Readout(const std::string& text, float width);

// Without a width it takes what is left of the line.
bool Button(const std::string& label, Vec2 size = Vec2(0));

// Rows of `columns` buttons. Answers with the index of the one that was pressed.
std::optional<int> ButtonGrid(const std::vector<std::string>& labels, int columns, Vec2 buttonSize);

// The same with the selected button lit. Answers with the index that is selected now.
int SelectionGrid(int selected, const std::vector<std::string>& labels, int columns, float width = 0);

void TextField(const std::string& name, std::string& text, int maxCharacters, float width);

void Space(float height);

// The height that is left above the window's last line of controls.
float FreeHeight();

// Skips to the window's last line of controls.
void FlexibleSpace();

}  // namespace tallygrid::gui
