/*
 * Lists the scene objects that are in sight and describes them as JSON. All walks the drawing
 * order and keeps what lies within its clip and has some opacity, Matching narrows that list by
 * the end of the path, and ToJson and IsPressable ask the object itself. An entry holds a plain
 * pointer and a place measured during the walk, so it is meant for use before the scene changes.
 */
#include "drive/displayed_object.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "puzzle/board/grid_cell.h"

namespace tallygrid {
namespace {

// Compares names from the object upwards. For "Content/BtnPlay", the name BtnPlay is cut off,
// "Content/" remains, and the parent is asked about "Content". Only whole names match: "Play" does
// not find BtnPlay.
bool HasPathEnd(const SceneObject& object, std::string_view pathEnd) {
    // The name of a console control is a path itself.
    if (object.Name().ends_with("/" + std::string(pathEnd))) return true;
    if (!pathEnd.ends_with(object.Name())) return false;
    pathEnd.remove_suffix(object.Name().size());
    if (pathEnd.empty()) return true;
    return pathEnd.ends_with('/') && object.Parent() &&
           HasPathEnd(*object.Parent(), pathEnd.substr(0, pathEnd.size() - 1));
}

double ToHundredths(float pixels) {
    // 33.333 becomes 3333.3, then 3333, then 33.33.
    return std::round(pixels * 100.0) / 100;
}

}  // namespace

std::vector<DisplayedObject> DisplayedObject::All() {
    std::vector<DisplayedObject> objects;
    const auto collect = [&](SceneObject& object, Graphic*, const DrawOrder::Placement& placement) {
        const Rect area = placement.Mapping.Bounds(object.LocalRect());
        // The clip loses half a unit on each side, so an object that merely touches its edge does
        // not count as in sight.
        const Rect inner = Rect::Around(placement.Clip.Center(), placement.Clip.Size() - 1.f);
        const bool isInSight = area.Overlaps(inner) || inner.Contains(area.Center());
        if (!isInSight || placement.Opacity <= 0 || &object == &Lifecycle::Top()) return;
        objects.push_back(
            {&object, Rect::Around(screen::ToPixels(area.Center()), area.Size() * screen::Scale())});
    };
    DrawOrder::Walk(WholeScreen(), DrawOrder::Purpose::Hits, collect);
    return objects;
}

std::vector<DisplayedObject> DisplayedObject::Matching(std::string_view pathEnd) {
    std::vector<DisplayedObject> objects = All();
    std::erase_if(objects,
                  [pathEnd](const DisplayedObject& shown) { return !HasPathEnd(*shown.Object, pathEnd); });
    return objects;
}

bool DisplayedObject::IsPressable() const {
    const std::vector<PressHandler*> handlers = Object->GetComponents<PressHandler>();
    // A handler alone is not enough: if the press at the centre would go to another object, even a
    // child, the answer is false.
    return std::ranges::any_of(handlers, &PressHandler::TakesPresses) &&
           input::PressTargetAt(screen::FromPixels(Place.Center())) == Object;
}

JObject DisplayedObject::ToJson() const {
    JArray rect;
    for (const float pixels : {Place.Min.x, Place.Min.y, Place.Width(), Place.Height()})
        rect.Add(ToHundredths(pixels));
    JArray components;
    for (const Component* component : Object->GetComponents<Component>())
        components.Add(component->TypeName());

    JObject json{
        {"path", Object->Path()}, {"rect", rect}, {"components", components}, {"pressable", IsPressable()}};
    if (const Text* text = Object->GetComponent<Text>(); text && text->IsLive()) {
        json.Add("text", text->GetText());
        // Written only when true, so a missing field means that the text fits.
        if (text->Overflows()) json.Add("overflows", true);
    }
    if (const Image* image = Object->GetComponent<Image>(); image && image->IsLive() && image->GetSprite()) {
        json.Add("sprite", image->GetSprite()->Path());
    }
    if (const GridCell* cell = Object->GetComponent<GridCell>()) {
        json.Add("cell", JToken::Create(std::vector{cell->Row(), cell->Column()}));
    }
    return json;
}

}  // namespace tallygrid
