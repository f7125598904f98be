/*
 * Runs passes of one ImGui context: `BeginPass` opens a frame, controls reach the context through
 * `Current`, and `EndPass` closes the frame and leaves its draw data. The font atlas grows on
 * demand. `NeedGlyphs` only notes a new character and the next `BeginPass` rebuilds the atlas,
 * because ImGui does not let it change within a frame.
 */
#include "engine/gui/gui_context.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/graphics/font.h"
#include "engine/platform/files.h"
#include "engine/platform/utf8.h"
#include "engine/scene/screen.h"

namespace tallygrid {
namespace {

// The height of a line, in design units.
constexpr float FontHeight = 15;
// ImGui asserts that time moves on between frames, yet a pass may be begun with 0 seconds.
constexpr float MinPassSeconds = 1e-4f;

GuiContext* running = nullptr;

}  // namespace

GuiContext& GuiContext::Current() {
    if (!running) throw std::logic_error("a GUI control was used outside a GUI pass");
    return *running;
}

GuiContext::GuiContext() : _library(ImGui::CreateContext()) {
    ImGuiIO& io = Activate();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // With each key mapped to itself, `KeysDown` can be indexed by `ImGuiKey` directly.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;

    ImGuiStyle& style = ImGui::GetStyle();
    style.ItemSpacing = {4, 4};
    style.WindowRounding = 4;
    style.FrameRounding = 3;
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.Colors[ImGuiCol_WindowBg].w = 1;
    // The baked lines are right only at one pixel to the unit.
    style.AntiAliasedLinesUseTex = false;

    // These need no `_lacksGlyphs`: `_fontScale` starts at 0, so the first pass builds the font
    // anyway.
    for (char32_t character = ' '; character <= '~'; ++character) _characters.insert(character);
}

GuiContext::~GuiContext() {
    ImGui::DestroyContext(_library);
}

ImGuiIO& GuiContext::Activate() {
    ImGui::SetCurrentContext(_library);
    return ImGui::GetIO();
}

void GuiContext::BeginPass(float seconds) {
    ImGuiIO& io = Activate();
    if (_lacksGlyphs || _fontScale != Scale) BuildFont();
    io.DisplaySize = ToImVec2(screen::PixelSize() / Scale);
    io.DeltaTime = std::max(seconds, MinPassSeconds);
    ImGui::NewFrame();

    Areas.clear();
    // Controls can thus ask about the last pass's modal window before this pass has come to its
    // own.
    HadModalWindow = std::exchange(HasModalWindow, false);
    if (!io.MouseDown[ImGuiMouseButton_Left]) DraggedWindow.reset();
    running = this;
}

void GuiContext::EndPass() {
    running = nullptr;
    ImGui::Render();
}

void GuiContext::NeedGlyphs(std::string_view text) {
    for (const char32_t character : utf8::Decode(text)) {
        if (character < ' ' || character > IM_UNICODE_CODEPOINT_MAX) continue;
        if (_characters.insert(character).second) _lacksGlyphs = true;
    }
}

void GuiContext::BuildFont() {
    std::string file = files::Read(Font::FallbackFile());
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();

    _glyphRanges.clear();
    for (const char32_t character : _characters) {
        // Each character is a range of its own, 65 to 65 for "A". The 0 after the loop ends the
        // list.
        _glyphRanges.insert(_glyphRanges.end(), 2, static_cast<ImWchar>(character));
    }
    _glyphRanges.push_back(0);

    ImFontConfig config;
    // The bytes stay with `file`, which must live until `GetTexDataAsRGBA32` has built the atlas.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = config.OversampleV = 2;
    // At a scale of 1.5, 22.5 pixels become 23, and the global scale of 15 / 23 brings the line
    // back to 15 units.
    const float pixelHeight = std::ceil(FontHeight * Scale);
    io.Fonts->AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()), pixelHeight, &config,
                                   _glyphRanges.data());
    io.FontGlobalScale = FontHeight / pixelHeight;

    unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&bytes, &width, &height);
    Bitmap sheet(width, height);
    std::memcpy(static_cast<void*>(sheet.Pixels.data()), bytes, sheet.Pixels.size() * sizeof(Pixel));
    _fontTexture = std::make_shared<Texture>(std::move(sheet));
    _fontScale = Scale;
    _lacksGlyphs = false;
}

}  // namespace tallygrid
