/*
 * Turns pointer, wheel and keyboard events into queued steps, and replays them in `Run`, each
 * followed by a pass of its own, so that ImGui sees every change of state in a separate frame. A
 * last pass then advances the clock and gives the picture that `Draw` paints later. After the
 * passes, `Run` also settles the keyboard focus and matches the mirror objects to the areas that
 * the last pass recorded.
 */
#include "engine/gui/gui_layer.h"

#include <bit>
#include <cfloat>
#include <map>
#include <utility>

#include "engine/graphics/image.h"
#include "engine/graphics/painter.h"
#include "engine/gui/gui_context.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"

namespace tallygrid {
namespace {

// Gives nothing for a name outside the table, and `OnKey` then drops the key.
std::optional<ImGuiKey> EditingKey(const std::string& name) {
    static const std::map<std::string, ImGuiKey> keys{
        {"Backspace", ImGuiKey_Backspace}, {"Delete", ImGuiKey_Delete}, {"Left", ImGuiKey_LeftArrow},
        {"Right", ImGuiKey_RightArrow},    {"Home", ImGuiKey_Home},     {"End", ImGuiKey_End},
        {"Return", ImGuiKey_Enter},        {"Tab", ImGuiKey_Tab},
    };
    const auto found = keys.find(name);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

void DrawCommands(Painter& painter, const ImDrawList& list, const GuiContext& context) {
    std::vector<Vertex> vertices;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        vertices.push_back(
            {ToVec2(vertex.pos) * context.Scale, std::bit_cast<Pixel>(vertex.col), ToVec2(vertex.uv)});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImDrawIdx* first = list.IdxBuffer.Data + command.IdxOffset;
        const std::vector<int> indices(first, first + command.ElemCount);
        const Vec2 clipMin = Vec2(command.ClipRect.x, command.ClipRect.y) * context.Scale;
        const Vec2 clipMax = Vec2(command.ClipRect.z, command.ClipRect.w) * context.Scale;
        // Rounded outwards to whole pixels, so that an edge at 10.4 to 20.2 keeps 10 to 21 and no
        // partly covered pixel is cut.
        const Rect clip{{std::floor(clipMin.x), std::floor(clipMin.y)},
                        {std::ceil(clipMax.x), std::ceil(clipMax.y)}};
        painter.Triangles(context.FontTexture(), vertices, indices, clip);
    }
}

}  // namespace

// Defined here because the header only declares `GuiContext`, and `unique_ptr` needs the whole
// type to delete it.
GuiLayer::GuiLayer() = default;
GuiLayer::~GuiLayer() = default;

void GuiLayer::Run(Vec2 origin, float scale, const gui::Contents& pass) {
    if (!_context) _context = std::make_unique<GuiContext>();
    _context->Origin = origin;
    _context->Scale = scale;

    // A held finger sends no event here when it moves, so its place is read anew in each run.
    if (_finger) QueuePointer(input::Position(*_finger), true);
    // The queue is emptied before the loop, so a step that a pass adds waits for the next run. A
    // tap that starts and ends between two runs leaves four steps: down, moved, up and gone. With
    // the pass below that makes five passes.
    for (const InputStep& step : std::exchange(_inputSteps, {})) {
        step(*_context);
        RunPass(pass);
    }
    // Only this pass gets the frame's time. The others take next to none, so the number of inputs
    // does not speed up the GUI's clock.
    RunPass(pass, frame_time::UnscaledDelta());
    // Characters first met in the passes above get their glyphs now, within the same frame.
    if (_context->LacksGlyphs()) RunPass(pass);

    _isShowing = true;
    HoldKeyboard(_context->Activate().WantTextInput);
    MirrorAreas();
    Redraw();
}

void GuiLayer::Clear() {
    if (!std::exchange(_isShowing, false)) return;
    // Takes ImGui's whole state with it, and the next `Run` starts with a new context.
    _context.reset();
    _inputSteps.clear();
    _finger.reset();
    HoldKeyboard(false);
    for (const Ref<SceneObject>& mirror : std::exchange(_mirrors, {})) mirror->Destroy();
    Redraw();
}

void GuiLayer::Draw(Painter& painter) {
    if (!_isShowing) return;
    // `GetDrawData` answers for the current context, which may be another layer's by now.
    _context->Activate();
    const ImDrawData& frame = *ImGui::GetDrawData();
    for (int i = 0; i < frame.CmdListsCount; ++i) DrawCommands(painter, *frame.CmdLists[i], *_context);
}

void GuiLayer::OnPointerDown(PointerEvent& event) {
    // One finger works the GUI at a time, and others are ignored until it is lifted.
    if (_finger) return;
    _finger = event.Finger;
    QueuePointer(event.Position, true);
}

void GuiLayer::OnPointerUp(PointerEvent& event) {
    if (_finger != event.Finger) return;
    // Must be forgotten here, or the next `Run` would queue it as still pressed after its release.
    // The first step below brings the pointer to its last place while still down, so that a drag
    // ends there.
    _finger.reset();
    QueuePointer(event.Position, true);
    QueuePointer(event.Position, false);
    QueuePointerLeaving();
}

bool GuiLayer::OnWheel(float steps) {
    if (_finger) return true;
    QueuePointer(input::WheelPosition(), false);
    // ImGui clears the wheel at the end of each frame, so no step has to set it back.
    _inputSteps.push_back([steps](GuiContext& context) { context.Activate().MouseWheel = steps; });
    QueuePointerLeaving();
    return true;
}

void GuiLayer::OnTyped(const std::string& text) {
    _inputSteps.push_back(
        [text](GuiContext& context) { context.Activate().AddInputCharactersUTF8(text.c_str()); });
}

void GuiLayer::OnKey(const std::string& name) {
    const std::optional<ImGuiKey> key = EditingKey(name);
    if (!key) return;
    // `KeysDown` keeps its value between frames, so the release needs a step too.
    for (const bool isDown : {true, false}) {
        _inputSteps.push_back(
            [key, isDown](GuiContext& context) { context.Activate().KeysDown[*key] = isDown; });
    }
}

void GuiLayer::QueuePointer(Vec2 screenPoint, bool isDown) {
    // The point becomes pixels now, but is divided by the scale only when the step runs, with the
    // scale of that run.
    _inputSteps.push_back([pixel = screen::ToPixels(screenPoint), isDown](GuiContext& context) {
        ImGuiIO& io = context.Activate();
        io.MousePos = ToImVec2(pixel / context.Scale);
        io.MouseDown[ImGuiMouseButton_Left] = isDown;
    });
}

// A lifted finger hovers over nothing.
void GuiLayer::QueuePointerLeaving() {
    _inputSteps.push_back([](GuiContext& context) { context.Activate().MousePos = {-FLT_MAX, -FLT_MAX}; });
}

void GuiLayer::RunPass(const gui::Contents& pass, float seconds) {
    _context->BeginPass(seconds);
    log::Guard(pass);
    _context->EndPass();
}

void GuiLayer::MirrorAreas() {
    const std::vector<GuiContext::Area>& areas = _context->Areas;
    // Mirrors are reused by index, so one object can stand for another control in the next frame.
    // Don't hold on to one as if it were the control.
    for (; _mirrors.size() > areas.size(); _mirrors.pop_back()) _mirrors.back()->Destroy();
    while (_mirrors.size() < areas.size()) _mirrors.emplace_back(SceneObject::Create("", &Object()));

    for (size_t i = 0; i < areas.size(); ++i) {
        SceneObject& mirror = *_mirrors[i];
        mirror.SetName(areas[i].Path);
        // From design units through pixels to reference units: a width of 100 at a layer scale of
        // 2 and a screen scale of 4 gives 50.
        mirror.SetSize(areas[i].Place.Size() * _context->Scale / screen::Scale());
        mirror.SetScreenPosition(screen::FromPixels(areas[i].Place.Center() * _context->Scale));
        mirror.GetOrAddComponent<Image>().SetHitTarget(areas[i].TakesPresses);
    }
}

void GuiLayer::HoldKeyboard(bool holds) {
    // Acts only on a change, so a layer that does not hold the focus never takes it from another.
    if (holds != (input::Focus() == this)) input::SetFocus(holds ? this : nullptr);
}

}  // namespace tallygrid
