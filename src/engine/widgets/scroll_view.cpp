/*
 * Moves a content object within a viewport by drag, wheel, coasting or a given offset. The offset
 * is not stored but read from where the content stands, 0 at the start and growing towards the
 * end; the movements all go through MoveTo, which shifts the content and reports it. While a
 * finger holds the view, the frame update measures its speed; after the release Coast uses that
 * speed up and brings the content back from beyond its ends.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/platform/frame_time.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

// Rates are per second: a coasting view keeps 1/e of its speed after 1/Friction seconds.
constexpr float Friction = 3;
constexpr float WheelFriction = 14;
constexpr float FrictionBeyondEnd = 30;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;
constexpr float SlowestSpeed = 12;
constexpr float FastestSpeed = 9000;
constexpr float WheelStep = 200;
constexpr float Give = 0.55f;
// The places of the content, per unit.
constexpr float PlacesPerUnit = 64;

// How far the content follows a finger that has gone `beyond` past the end.
float Resisted(float beyond, float viewLength) {
    // Follows at 0.55 of the way at first and never gets a full view length away: 100 past the end
    // of a view of 400 gives 55 / (1 + 55 / 400), about 48.
    return beyond * Give / (1 + std::abs(beyond) * Give / std::max(viewLength, 1.f));
}

}  // namespace

float ScrollView::Offset() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    const Vec2 position = _content->LocalPosition();
    // Content moves up or left as the offset grows, so the top edges are compared for a vertical
    // view and the left edges for a horizontal one.
    return IsVertical() ? position.y + content.Max.y - view.Max.y : view.Min.x - position.x - content.Min.x;
}

float ScrollView::MaxOffset() const {
    return std::max(0.f, _content->Size()[_axis] - Viewport().Size()[_axis]);
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveTo(offset);
}

float ScrollView::NormalizedPosition() const {
    // Content that fits has no way to go and counts as being at its start, which is 1 for a
    // vertical view.
    const float share = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
    return IsVertical() ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset((IsVertical() ? 1 - position : position) * MaxOffset());
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _isWheeling = false;
}

void ScrollView::Bind(Binder& bind) {
    bind.Field(bind.Has("content") ? "content" : "Content", _content);
    BindMovement(bind);
}

void ScrollView::BindMovement(Binder& bind) {
    bind.Choice("direction", _axis, {{"horizontal", 0}, {"vertical", 1}});
    bind.Value("inertia", _hasInertia);
    bind.Value("elastic", _isElastic);
    bind.Value("draggable", _isDraggable);
    bind.Value("wheel", _takesWheel);
    bind.Event("onValueChanged", OnValueChanged);
}

void ScrollView::OnInitializePotentialDrag(PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    // A second finger cannot take over a drag that is under way.
    if (IsDragging() && event.Finger != _finger) return;
    StopMovement();
    _finger = event.Finger;
    _lastOffset = Offset();
    // The distance between offset and finger, kept so that the content does not jump: offset 200
    // with the finger at 30 gives 170, and the finger at 50 then asks for 220.
    _grip = _lastOffset - PointerOffset(event);
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (event.Finger != _finger) return;
    const float wanted = _grip + PointerOffset(event);
    const float within = std::clamp(wanted, 0.f, MaxOffset());
    MoveTo(_isElastic ? within + Resisted(wanted - within, Viewport().Size()[_axis]) : within);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (event.Finger != _finger) return;
    _finger = -1;
    if (!_hasInertia) StopMovement();
}

bool ScrollView::AcceptsDrag(Vec2 travel) const {
    // Takes only a drag that goes mainly along its own axis, which leaves the other to a view
    // around it; an exact diagonal counts as vertical.
    return _isDraggable && (std::abs(travel.y) >= std::abs(travel.x)) == IsVertical();
}

bool ScrollView::OnWheel(float steps) {
    if (!_takesWheel || MaxOffset() <= 0) return false;
    // The first step drops the speed left from a swipe; further steps add up.
    if (!std::exchange(_isWheeling, true)) _velocity = 0;
    // A speed v under friction f covers v / f in all, so the factor makes one step worth about 200
    // units.
    _velocity -= steps * WheelStep * WheelFriction;
    return true;
}

void ScrollView::OnUpdate() {
    const float seconds = frame_time::UnscaledDelta();
    if (seconds <= 0) return;
    if (IsDragging()) {
        const float speed = (Offset() - _lastOffset) / seconds;
        // Blends in a share of each frame's speed, a third at 60 frames per second, so one jerky
        // frame does not decide the speed at release.
        _velocity = Lerp(_velocity, std::clamp(speed, -FastestSpeed, FastestSpeed),
                         std::min(1.f, seconds * VelocitySmoothing));
        _lastOffset = Offset();
    } else if (!IsSteered()) {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    CancelDrag();
}

void ScrollView::CancelDrag() {
    _finger = -1;
    StopMovement();
}

void ScrollView::MoveTo(float offset) {
    const float change = offset - Offset();
    // Coast runs in each frame, even at rest; without this, listeners would hear of moves that are
    // none.
    if (std::abs(change) < 1e-3f) return;
    Vec2 position = _content->AnchoredPosition() + (IsVertical() ? Vec2{0, change} : Vec2{-change, 0});
    // On a fine grid, so that the content comes to rest at one place by whatever steps it went there: a
    // rounding error of the steps could else move an edge that lies half-way between two pixels by one.
    position[_axis] = std::round(position[_axis] * PlacesPerUnit) / PlacesPerUnit;
    _content->SetAnchoredPosition(position);
    OnScrolled();
    OnValueChanged.Emit();
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
    const Vec2 local = Viewport().FromScreen(event.Position);
    return IsVertical() ? local.y : -local.x;
}

void ScrollView::Coast(float seconds) {
    float offset = Offset();
    const bool isBeyondEnd = offset < 0 || offset > MaxOffset();
    const float friction = isBeyondEnd ? FrictionBeyondEnd : _isWheeling ? WheelFriction : Friction;
    const float kept = std::exp(-friction * seconds);
    // The exact way under decaying speed, so it does not depend on the frame rate.
    offset += _velocity * (1 - kept) / friction;
    _velocity *= kept;

    const float within = std::clamp(offset, 0.f, MaxOffset());
    // The overshoot shrinks to about 0.79 per frame at 60 frames per second. Wheeling and views
    // that are not elastic stop dead at the end instead.
    const float beyond = _isElastic && !_isWheeling ? (offset - within) * std::exp(-SpringRate * seconds) : 0;
    if (std::abs(_velocity) < SlowestSpeed || (offset != within && beyond == 0)) StopMovement();
    // The decay alone would never quite arrive, so the last half unit is skipped.
    MoveTo(std::abs(beyond) < 0.5f ? within : within + beyond);
}

}  // namespace tallygrid
