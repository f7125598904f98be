/*
 * Draws windows and controls with Dear ImGui and records where the named ones landed. Such a
 * control opens with BeginControl, which asks for its glyphs and sets it beside its neighbour in a
 * row, and closes with EndControl, which stores its area under the scopes around it. Windows, rows
 * and scroll views run their contents through RunScoped, which sets the scope and row for them and
 * restores both. That state lives in the current GuiContext, which these calls share.
 */
#include "engine/gui/gui.h"

#include <utility>

#include "engine/gui/gui_context.h"
#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/utf8.h"

namespace tallygrid::gui {
namespace {

constexpr float DragStripHeight = 20;
// The longest a character gets in UTF-8.
constexpr int MaxCharacterBytes = 4;

void BeginControl(std::string_view text) {
    GuiContext& context = GuiContext::Current();
    context.NeedGlyphs(text);
    // Outside a row there is no count, and controls stand below each other. In a row it begins at
    // 0, so the first control starts the line and later ones join it.
    if (context.RowLength && (*context.RowLength)++ > 0) ImGui::SameLine();
}

void EndControl(std::string_view name) {
    // A control that is scrolled out of view leaves no area.
    if (name.empty() || !ImGui::IsItemVisible()) return;
    GuiContext& context = GuiContext::Current();
    // The scope ends in a slash: from an empty scope, the button "OK" in the row "Buttons" of the
    // window "Quit" becomes "Quit/Buttons/OK".
    context.Areas.push_back({context.Scope + plain_text::ReplaceAll(name, "\n", ""),
                             {ToVec2(ImGui::GetItemRectMin()), ToVec2(ImGui::GetItemRectMax())}});
}

// What the contents throw is logged here, since the library needs everything that was begun to be ended.
void RunScoped(const std::string& name, std::optional<int> rowLength, const Contents& contents) {
    GuiContext& context = GuiContext::Current();
    const std::string outerScope = std::exchange(context.Scope, context.Scope + name + "/");
    const std::optional<int> outerRowLength = std::exchange(context.RowLength, rowLength);
    // The library tells controls apart by ID, so this lets two scopes hold the same label.
    ImGui::PushID(name.c_str());
    log::Guard(contents);
    ImGui::PopID();
    context.RowLength = outerRowLength;
    context.Scope = outerScope;
}

ImGuiWindowFlags FlagsFor(WindowOptions options) {
    constexpr ImGuiWindowFlags Fixed = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    // HasModalWindow would not do here, as it is not set until the modal window is reached, too
    // late for windows drawn before it.
    const bool isBlocked = GuiContext::Current().HadModalWindow && !options.IsModal;
    return isBlocked ? Fixed | ImGuiWindowFlags_NoInputs : Fixed;
}

bool WasGrabbed(const Rect& window) {
    const Rect strip{window.Min, {window.Max.x, window.Min.y + DragStripHeight}};
    return ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
           ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
           strip.Contains(ToVec2(ImGui::GetMousePos()));
}

Vec2 FramedSize(const std::string& text) {
    return ToVec2(ImGui::CalcTextSize(text.c_str())) + 2.f * ToVec2(ImGui::GetStyle().FramePadding);
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.Min + offset, rect.Max + offset};
}

std::optional<int> Grid(const std::vector<std::string>& labels, int columns, Vec2 buttonSize,
                        std::optional<int> lit) {
    const ImGuiStyle& style = ImGui::GetStyle();
    std::optional<int> pressed;
    for (int index = 0; index < std::ssize(labels); ++index) {
        if (index % columns > 0) ImGui::SameLine();
        // The index as ID keeps buttons with equal labels apart.
        ImGui::PushID(index);
        // A colour is pushed for unlit buttons too, so that each pop has its push. With nothing
        // lit, the comparison is false for all of them.
        ImGui::PushStyleColor(ImGuiCol_Button,
                              style.Colors[index == lit ? ImGuiCol_ButtonActive : ImGuiCol_Button]);
        if (Button(labels[index], buttonSize)) pressed = index;
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
    return pressed;
}

int CutToLength(ImGuiInputTextCallbackData* edit) {
    const int maxCharacters = *static_cast<const int*>(edit->UserData);
    const std::u32string characters = utf8::Decode(edit->Buf);
    // The library deletes by bytes, so the kept characters are encoded again to count theirs. At a
    // limit of 2, three characters of 3 bytes each keep 6 of 9.
    const int kept = static_cast<int>(utf8::Encode(characters.substr(0, maxCharacters)).size());
    if (kept < edit->BufTextLen) edit->DeleteChars(kept, edit->BufTextLen - kept);
    return 0;
}

}  // namespace

// Returns the rectangle after any dragging. It is not stored here, so the caller has to pass it in
// again the next time for the window to stay where it was dragged.
Rect Window(int id, const Rect& rect, const std::string& title, WindowOptions options,
            const Contents& contents) {
    GuiContext& context = GuiContext::Current();
    const ImGuiIO& io = ImGui::GetIO();
    const Rect dragged = context.DraggedWindow == id ? Moved(rect, ToVec2(io.MouseDelta)) : rect;
    // Only the drawn place is shifted by the origin; the returned rectangle stays in the caller's
    // coordinates.
    const Rect place = Moved(dragged, -context.Origin);

    context.NeedGlyphs(title);
    context.HasModalWindow |= options.IsModal;
    // A modal window's area is the whole display, not just its own rectangle.
    context.Areas.push_back({title, options.IsModal ? Rect{Vec2(0), ToVec2(io.DisplaySize)} : place, true});

    ImGui::SetNextWindowPos(ToImVec2(place.Min));
    ImGui::SetNextWindowSize(ToImVec2(place.Size()));
    if (options.IsModal) ImGui::SetNextWindowFocus();
    // The library takes the window's identity from what follows ###, so the title can change
    // without making it a new window.
    ImGui::Begin(fmt::format("{}###{}", title, id).c_str(), nullptr, FlagsFor(options));
    // This comes too late for `dragged`, so the window begins to move at the next call.
    if (options.IsDraggable && WasGrabbed(place)) context.DraggedWindow = id;
    RunScoped(title, std::nullopt, contents);
    ImGui::End();
    return dragged;
}

void Backdrop(Color color) {
    const ImU32 fill = ImGui::ColorConvertFloat4ToU32({color.R, color.G, color.B, color.A});
    ImGui::GetBackgroundDrawList()->AddRectFilled({0, 0}, ImGui::GetIO().DisplaySize, fill);
}

void Row(const std::string& name, const Contents& contents) {
    RunScoped(name, 0, contents);
}

void Area(float height, const Contents& contents) {
    const float top = ImGui::GetCursorPosY();
    contents();
    // From a top of 10 with a height of 50 the cursor ends at 60, or further down if the contents
    // reach beyond that.
    ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), top + height));
}

void ScrollView(const std::string& name, Vec2 size, const Contents& contents) {
    BeginControl({});
    ImGui::BeginChild(name.c_str(), ToImVec2(size), false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    RunScoped(name, std::nullopt, contents);
    ImGui::EndChild();
}

void Label(const std::string& text, float width) {
    BeginControl(text);
    // The group makes the text and its filler one item, so the recorded area has the full width.
    ImGui::BeginGroup();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    // A text of 60 in a width of 100 gets a filler of 40; a longer one keeps its own width.
    if (const float missing = width - ImGui::GetItemRectSize().x; missing > 0) {
        ImGui::SameLine(0, 0);
        ImGui::Dummy({missing, 0});
    }
    ImGui::EndGroup();
    EndControl(text);
}

void Readout(const std::string& text, float width) {
    BeginControl(text);
    // The library wants a buffer it could write to even for a read-only field, so it gets a copy.
    // The extra 1 takes in the closing zero.
    std::string shown = text;
    ImGui::SetNextItemWidth(std::max(width, FramedSize(text).x));
    ImGui::BeginDisabled();
    ImGui::InputText("##Readout", shown.data(), shown.size() + 1, ImGuiInputTextFlags_ReadOnly);
    ImGui::EndDisabled();
    EndControl(text);
}

bool Button(const std::string& label, Vec2 size) {
    BeginControl(label);
    // A width of 0 or less takes what is left in the region, and the height is at least that of
    // the framed label.
    const float width = size.x > 0 ? size.x : ImGui::GetContentRegionAvail().x;
    const bool wasPressed = ImGui::Button(label.c_str(), {width, std::max(size.y, FramedSize(label).y)});
    EndControl(label);
    return wasPressed;
}

std::optional<int> ButtonGrid(const std::vector<std::string>& labels, int columns, Vec2 buttonSize) {
    return Grid(labels, columns, buttonSize, std::nullopt);
}

int SelectionGrid(int selected, const std::vector<std::string>& labels, int columns, float width) {
    if (width <= 0) width = ImGui::GetContentRegionAvail().x;
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // The gaps between columns come out of the width: 310 with 3 columns and a gap of 5 gives 315
    // / 3 - 5 = 100 for each. Without a press the old selection is returned.
    return Grid(labels, columns, {(width + gap) / columns - gap, 0}, selected).value_or(selected);
}

void TextField(const std::string& name, std::string& text, int maxCharacters, float width) {
    BeginControl(text);
    std::string buffer = text;
    // Room for the present text and one character beyond the limit, so that an entry too many
    // reaches CutToLength and is cut there. With 2 bytes of text and a limit of 10 that is 2 + 44
    // = 46.
    buffer.resize(text.size() + (maxCharacters + 1) * MaxCharacterBytes);
    ImGui::SetNextItemWidth(width);
    ImGui::InputText(("##" + name).c_str(), buffer.data(), buffer.size(),
                     ImGuiInputTextFlags_AutoSelectAll | ImGuiInputTextFlags_CallbackEdit, CutToLength,
                     &maxCharacters);
    // The edited text ends at the first zero; the rest of the buffer is padding.
    text = buffer.substr(0, buffer.find('\0'));
    EndControl(name);
}

void Space(float height) {
    BeginControl({});
    // The library adds its spacing after the filler, so that is taken off first: 20 with a spacing
    // of 4 needs a filler of 16.
    ImGui::Dummy({0, std::max(0.f, height - ImGui::GetStyle().ItemSpacing.y)});
}

float FreeHeight() {
    // Holds back one framed line with its spacing for a control below.
    return ImGui::GetContentRegionAvail().y - ImGui::GetFrameHeightWithSpacing();
}

void FlexibleSpace() {
    // Leaves exactly one framed line, so the next control stands at the bottom edge. With less
    // room than that the cursor stays.
    const float gap = std::floor(ImGui::GetContentRegionAvail().y - ImGui::GetFrameHeight());
    if (gap > 0) ImGui::SetCursorPosY(ImGui::GetCursorPosY() + gap);
}

}  // namespace tallygrid::gui
