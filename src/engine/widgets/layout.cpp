/*
 * Places the children of an object in a line or a grid. Groups that change are entered in a shared
 * waiting list, and a flush arranges them in rounds, since arranging one group can change another.
 * Arrange picks the children that take part and works out the padded area; the subclass's Place
 * then sets their rectangles and returns the extent they fill, to which the group may resize
 * itself.
 */
#include "engine/widgets/layout.h"

#include "engine/platform/log.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

// Nested groups settle within a few rounds; groups that contradict each other never would.
constexpr int MostRounds = 16;
constexpr float Tolerance = 0.01f;

std::vector<Ref<LayoutGroup>> waiting;
bool isFlushing = false;

// Leaves a size alone that is right within the tolerance, as rounding errors could otherwise queue
// groups again and again.
void Resize(SceneObject& object, Vec2 size) {
    if (Length(size - object.Size()) > Tolerance) object.SetSize(size);
}

}  // namespace

void LayoutGroup::SetSpacing(float spacing) {
    _spacing = Vec2(spacing);
    Invalidate();
}

void LayoutGroup::Arrange() {
    std::vector<SceneObject*> children = Object().Children();
    std::erase_if(children, [](const SceneObject* child) {
        return !child->IsActiveSelf() || child->IsDestroyed() || child->GetComponent<IgnoreLayout>();
    });
    const auto place = [&] {
        const Rect own = Object().LocalRect();
        return Place(children, {own.Min + _padding.Min, own.Max - _padding.Max});
    };

    // What the placing itself changes asks for no further round.
    _isQueued = true;
    const Vec2 extent = place() + _padding.Min + _padding.Max;
    if (_fits) {
        // Only the fitted axes change: a vertical group of 300 x 100 whose padded children take 80
        // x 240 becomes 300 x 240. The children are then placed again, as the area in which they
        // align is another one.
        Resize(Object(), Object().Size() + (extent - Object().Size()) * FittedAxes());
        place();
    }
    _isQueued = false;
}

void LayoutGroup::Bind(Binder& bind) {
    bind.Value("spacing", _spacing);
    bind.Insets("padding", _padding);
    bind.Place("align", _alignment);
    bind.Value("fit", _fits);
}

void LayoutGroup::Put(SceneObject& child, const Rect& place) {
    Resize(child, place.Size());
    child.SetLocalPosition(place.At(child.Pivot()));
}

void LayoutGroup::Invalidate() {
    // The flag keeps a group from waiting twice; Arrange clears it at its end.
    if (!std::exchange(_isQueued, true)) waiting.emplace_back(this);
}

void LinearLayout::Bind(Binder& bind) {
    LayoutGroup::Bind(bind);
    bind.Value("expand", _expands);
    bind.Value("stretch", _stretches);
}

Vec2 LinearLayout::Place(const std::vector<SceneObject*>& children, const Rect& area) {
    if (children.empty()) return Vec2(0);
    const int across = 1 - _axis;
    const float gaps = _spacing[_axis] * (children.size() - 1);

    // A text's length may depend on its breadth, so the sizes are settled first.
    Vec2 extent{0};
    extent[_axis] = gaps;
    for (SceneObject* child : children) {
        Vec2 size = child->Size();
        // Three children in a length of 320 with a spacing of 10 get (320 - 20) / 3 = 100 each.
        if (_expands) size[_axis] = (area.Size()[_axis] - gaps) / children.size();
        if (_stretches) size[across] = area.Size()[across];
        Resize(*child, size);
        extent[_axis] += child->Size()[_axis];
        extent[across] = std::max(extent[across], child->Size()[across]);
    }

    const float start = area.Min[_axis] + (area.Size()[_axis] - extent[_axis]) * _alignment[_axis];
    float used = 0;
    for (SceneObject* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = area.Min + (area.Size() - size) * _alignment;
        // Local y grows upwards, so a column is filled from its top end. With start 0 and an
        // extent of 100, a first child 30 high has its corner at 70; after a spacing of 10, a
        // second one 20 high has it at 100 - 40 - 20 = 40.
        corner[_axis] = _axis == 0 ? start + used : start + extent.y - used - size.y;
        Put(*child, {corner, corner + size});
        used += size[_axis] + _spacing[_axis];
    }
    return extent;
}

Vec2 LinearLayout::FittedAxes() const {
    return {_axis == 0, _axis == 1};
}

void GridLayout::Bind(Binder& bind) {
    LayoutGroup::Bind(bind);
    bind.Value("columns", _columns);
    bind.Value("cell", _cell);
    if (_columns < 1) bind.Fail("a grid needs at least one column");
}

Vec2 GridLayout::Place(const std::vector<SceneObject*>& children, const Rect& area) {
    if (children.empty()) return Vec2(0);
    const int count = static_cast<int>(children.size());
    // Rounds the rows up: 7 children in 3 columns need 6 / 3 + 1 = 3.
    const Vec2 cells{_columns, (count - 1) / _columns + 1};
    const Vec2 gaps = _spacing * (cells - 1.f);
    const Vec2 size = _cell != Vec2(0) ? _cell : (area.Size() - gaps) / cells;
    const Vec2 extent = size * cells + gaps;
    const Vec2 start = area.Min + (area.Size() - extent) * _alignment;
    for (int i = 0; i < count; ++i) {
        const int column = i % _columns;
        const int row = i / _columns;
        const Vec2 corner = start + Vec2{column, cells.y - 1 - static_cast<float>(row)} * (size + _spacing);
        Put(*children[i], {corner, corner + size});
    }
    return extent;
}

// Arranging may instantiate a template, which flushes in its turn; the outer flush then takes that work.
void layout::Flush() {
    if (std::exchange(isFlushing, true)) return;
    for (int round = 0; round < MostRounds && !waiting.empty(); ++round) {
        // The list is taken out before the loop, so groups queued meanwhile wait for the next
        // round and do not disturb this one. What is left after the last round stays for a later
        // flush.
        for (const Ref<LayoutGroup>& group : std::exchange(waiting, {})) {
            if (group) log::Guard([&] { group->Arrange(); });
        }
    }
    isFlushing = false;
}

}  // namespace tallygrid
