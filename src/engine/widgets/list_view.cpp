/*
 * Shows many rows with few views: as the offset moves, ShowItemsInSight works out which rows are
 * in sight, switches off the views that are not wanted and binds views to the rows that came in.
 * Measure has to run when the row count or a size changes, since the content's length and the
 * place of each row follow from the stride, an item's length plus the spacing. Animated scrolls
 * share one tween, and the remembered target tells page turns and swipes where to count from.
 */
#include "engine/widgets/list_view.h"

#include "engine/templates/binder.h"
#include "engine/templates/template.h"

namespace tallygrid {
namespace {

constexpr float PageTurnSeconds = 0.35f;
// A swipe turns the page when the way so far, and this much more time at its speed, pass the threshold.
constexpr float FlickSeconds = 0.15f;
constexpr float TurningShare = 0.2f;
// An item is in sight from this many reference pixels on.
constexpr float Sliver = 0.5f;

}  // namespace

void ListView::SetItems(int count, std::function<void(SceneObject&, int)> bindView,
                        std::function<const void*(int)> identify) {
    _count = count;
    _bindView = std::move(bindView);
    _identify = std::move(identify);
    // An index of -1 marks a view as bound to nothing, so it is bound again even when its row
    // number stays the same.
    for (View& view : _views) view.Index = -1;
    Measure();
}

void ListView::Refresh() {
    for (View& view : _views) view.Index = -1;
    ShowItemsInSight();
}

void ListView::JumpTo(int index) {
    _scrolling.Kill();
    CancelDrag();
    SetOffset(OffsetOf(index));
}

void ListView::ScrollTo(int index, float seconds, std::function<void()> onDone) {
    _scrolling.Kill();
    CancelDrag();
    _scrollTarget = index;
    // In items, so that a resize on the way does not matter.
    const float from = Stride() > 0 ? Offset() / Stride() : 0;
    _scrolling = tween::Value(this, 0.f, 1.f, seconds, [this, from, index](float share) {
        // Both ends are worked out anew at each step: from row 2, the start moves from 200 to 240
        // when the stride grows from 100 to 120.
        SetOffset(Lerp(from * Stride(), OffsetOf(index), share));
    });
    _scrolling.Ease(Ease::OutCubic).OnComplete(std::move(onDone));
}

void ListView::TurnPages(int pages) {
    if (_count == 0) return;
    // Turns add up: a second turn during one from row 3 to 4 leads to row 5, wherever the content
    // is by then.
    const int from = IsScrolling() ? _scrollTarget : NearestIndex();
    ScrollTo(std::clamp(from + pages, 0, _count - 1), PageTurnSeconds);
}

int ListView::NearestIndex() const {
    if (_count == 0 || Stride() <= 0) return 0;
    return std::clamp(static_cast<int>(std::lround(Offset() / Stride())), 0, _count - 1);
}

const void* ListView::ItemShownAround(const SceneObject& object) const {
    for (const View& view : _views) {
        if (view.Index >= 0 && object.IsInside(*view.Object)) return view.Item;
    }
    return nullptr;
}

SceneObject* ListView::ViewOf(int index) const {
    const auto found = std::ranges::find(_views, index, &View::Index);
    // Unbound views carry -1, so a search for a negative index could find one of them.
    return found == _views.end() || index < 0 ? nullptr : found->Object.Get();
}

void ListView::Bind(Binder& bind) {
    BindMovement(bind);
    if (!bind.Value("item", _item)) bind.Fail("a list needs the attribute \"item\"");
    bind.Value("spacing", _spacing);
    bind.Value("padding", _padding);
    bind.Value("pages", _isPaged);
    bind.Value("contentName", _contentName);

    // Made here, so that the creation hooks of the objects above can already fill the list.
    _content = SceneObject::Create(_contentName, &Object());
    _content->SetSiblingIndex(0);
    // The content spans the viewport's breadth and hangs at its start, so the size delta along the
    // list is its whole length.
    _content->SetAnchors(IsVertical() ? Vec2{0, 1} : Vec2{0, 0}, IsVertical() ? Vec2{1, 1} : Vec2{0, 1});
    _content->SetPivot({0, 1});
    _content->SetSizeDelta(Vec2(0));
}

void ListView::OnBeginDrag(PointerEvent& event) {
    // Asked before the tween is killed, as IsScrolling answers from it. The swipe's turn is
    // counted from this row.
    _scrollTarget = IsScrolling() ? _scrollTarget : NearestIndex();
    _scrolling.Kill();
    ScrollView::OnBeginDrag(event);
}

void ListView::OnEndDrag(PointerEvent& event) {
    // Both are read before the base call, which lets go of the finger and, without inertia, clears
    // the speed.
    const bool wasDragging = IsDragging();
    const float speed = Velocity();
    ScrollView::OnEndDrag(event);
    if (!_isPaged || !wasDragging || IsDragging() || _count == 0) return;
    // With a stride of 400, a release 40 past the target at a speed of 300 gives (40 + 45) / 400 =
    // 0.21 and turns the page; at rest it gives 0.1 and goes back.
    const float travel = (Offset() + speed * FlickSeconds - OffsetOf(_scrollTarget)) / Stride();
    const int turn = (travel > TurningShare) - (travel < -TurningShare);
    ScrollTo(std::clamp(_scrollTarget + turn, 0, _count - 1), PageTurnSeconds);
}

bool ListView::OnWheel(float steps) {
    if (!_takesWheel || _count == 0) return false;
    if (!_isPaged) {
        _scrolling.Kill();
        return ScrollView::OnWheel(steps);
    }
    // One page for each turn of the wheel, however many steps it makes.
    if (!IsScrolling()) TurnPages(steps < 0 ? 1 : -1);
    return true;
}

void ListView::OnEnable() {
    if (Stride() != _measuredStride) Measure();
}

void ListView::OnResize() {
    Measure();
}

float ListView::ItemLength() const {
    if (_isPaged) return Viewport().Size()[_axis];
    return _views.empty() ? 0 : ViewLength(*_views.front().Object);
}

float ListView::OffsetOf(int index) const {
    return std::clamp(index * Stride(), 0.f, MaxOffset());
}

void ListView::Measure() {
    // Without pages the first view stands for the length of all rows, so it must exist before the
    // stride is asked for.
    if (_views.empty() && _count > 0) MakeView();
    // Keeps the same rows in sight: an offset of 500 at stride 100 becomes 600 at stride 120.
    const float offset = _measuredStride > 0 ? Offset() * Stride() / _measuredStride : Offset();
    _measuredStride = Stride();

    Vec2 size{0};
    // The strides hold one spacing too many: 10 rows of 50 with spacing 5 and padding 8 on both
    // sides take 8 + 550 - 5 + 8 = 561.
    size[_axis] = _count > 0 ? _padding.x + _count * Stride() - _spacing + _padding.y : 0;
    _content->SetSizeDelta(size);
    for (const View& view : _views) PlaceView(view);
    if (!IsDragging()) SetOffset(std::clamp(offset, 0.f, MaxOffset()));
    // Needed although SetOffset may have done it, as an offset that does not change reports no
    // scroll.
    ShowItemsInSight();
}

void ListView::ShowItemsInSight() {
    if (Stride() <= 0) return;
    const float start = Offset() - _padding.x;
    const float length = Viewport().Size()[_axis];
    // Rows of 90 with spacing 10 in a viewport of 300 at offset 250, without padding: first is 2,
    // last is 5, and 4 slots suffice. Adding the spacing skips a row of which only the gap behind
    // it is left.
    const int first = std::max(0, static_cast<int>(std::floor((start + _spacing + Sliver) / Stride())));
    const int last = std::min(_count - 1, static_cast<int>(std::floor((start + length - Sliver) / Stride())));
    // Never fewer than the views made, or a longer viewport that shrinks again would hand rows to
    // other views.
    const int slots = std::max(static_cast<int>(std::ceil((length - Sliver) / Stride())) + 1,
                               static_cast<int>(_views.size()));

    // Finds the row from `first` on that belongs to the slot; the second `slots` makes a negative
    // remainder positive. With first 5 and 4 slots, slot 2 gives 5 + (-3 + 4) % 4 = 6.
    const auto isWanted = [&](int slot) { return first + ((slot - first) % slots + slots) % slots <= last; };
    for (int slot = 0; slot < static_cast<int>(_views.size()); ++slot) {
        if (isWanted(slot)) continue;
        _views[slot].Index = -1;
        _views[slot].Object->SetActive(false);
    }
    for (int index = first; index <= last; ++index) {
        const size_t slot = index % slots;
        while (_views.size() <= slot) MakeView();
        // A view that shows this row already is left alone, so scrolling within the same rows
        // binds nothing.
        if (std::exchange(_views[slot].Index, index) == index) continue;
        PlaceView(_views[slot]);
        // A list without identities tells its items by their places, from 1, as null is no item.
        _views[slot].Item = _identify ? _identify(index)
                                      : reinterpret_cast<const void*>(static_cast<std::uintptr_t>(index) + 1);
        _views[slot].Object->SetActive(true);
        // A copy, as binding may give the list other items.
        const auto bindView = _bindView;
        bindView(*_views[slot].Object, index);
    }
}

void ListView::MakeView() {
    SceneObject& object = _item->Instantiate(_content.Get());
    object.SetActive(false);
    PrepareView(object);
    _views.push_back({object});
}

void ListView::PlaceView(const View& view) const {
    SceneObject& object = *view.Object;
    Vec2 anchorMin = object.AnchorMin();
    Vec2 anchorMax = object.AnchorMax();
    anchorMin[_axis] = anchorMax[_axis] = IsVertical() ? 1 : 0;
    object.SetAnchors(anchorMin, anchorMax);
    if (_isPaged) object.SetSize(Viewport().Size());

    const float before = _padding.x + std::max(view.Index, 0) * Stride();
    Vec2 position = object.AnchoredPosition();
    // The position is that of the pivot, and y grows upwards: a view 50 high with its pivot in the
    // middle, 100 from the start, stands at -100 - 25 = -125.
    position[_axis] = IsVertical() ? -before - object.Height() * (1 - object.Pivot().y)
                                   : before + object.Width() * object.Pivot().x;
    object.SetAnchoredPosition(position);
}

}  // namespace tallygrid
