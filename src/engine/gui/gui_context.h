#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "engine/core/geometry.h"
#include "engine/graphics/texture.h"

namespace tallygrid {

// What a `GuiLayer` and its controls share, from pass to pass and within one. For this folder only.
class GuiContext {
public:
    // A window or a control of the last pass, in design units from the screen's top left.
    struct Area {
        std::string Path;
        Rect Place;
        bool TakesPresses = false;
    };

    // The context whose pass is running. Throws when there is none.
    static GuiContext& Current();

    GuiContext();
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    // Makes this the context that the library works on.
    ImGuiIO& Activate();

    void BeginPass(float seconds);
    void EndPass();

    // The font holds only the characters asked for so far. A new one shows from the next pass on.
    void NeedGlyphs(std::string_view text);
    bool LacksGlyphs() const { return _lacksGlyphs; }
    const std::shared_ptr<Texture>& FontTexture() const { return _fontTexture; }

    // The design point at the screen's top left, and the window pixels per design unit.
    Vec2 Origin{0};
    float Scale = 1;

    std::vector<Area> Areas;
    // The names of the window and the rows around the next control, each followed by "/".
    std::string Scope;
    // The controls in the current row so far; nothing outside a row.
    std::optional<int> RowLength;
    std::optional<int> DraggedWindow;
    bool HasModalWindow = false;
    bool HadModalWindow = false;

private:
    void BuildFont();

    ImGuiContext* _library;
    std::set<char32_t> _characters;
    std::vector<ImWchar> _glyphRanges;
    bool _lacksGlyphs = false;
    float _fontScale = 0;
    std::shared_ptr<Texture> _fontTexture;
};

inline Vec2 ToVec2(ImVec2 vector) {
    return {vector.x, vector.y};
}

inline ImVec2 ToImVec2(Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace tallygrid
