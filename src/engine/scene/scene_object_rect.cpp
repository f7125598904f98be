/*
 * Turns anchors, pivot, size delta, scale and rotation into an object's size and its placing
 * within the parent. The setters of these values store their input and end in RefreshRect, which
 * does the shared calculation and carries it down to the children when their frame changes.
 * RefreshRect reads `_parent` unchecked, so an object needs a parent before they are called.
 * Screen positions come from chaining the placings up to the root.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"

namespace tallygrid {

void SceneObject::RefreshRect(bool isReshaped) {
    const Rect outer = _parent->LocalRect();
    const Rect anchors{outer.At(_anchorMin), outer.At(_anchorMax)};
    const Vec2 size = anchors.Size() + _sizeDelta;
    const Affine placing = Affine::Placing(anchors.At(_pivot) + _anchoredPosition, _scale, _rotation);

    const bool isResized = size != _size;
    const bool isMoved =
        placing.Origin != _placing.Origin || placing.X != _placing.X || placing.Y != _placing.Y;
    _size = size;
    _placing = placing;
    if (_isActive && (isMoved || isResized || isReshaped)) scene::RequestRedraw();
    // Children are placed relative to this rect, so a mere move, turn or scaling reaches them
    // through LocalToScreen and needs no new calculation.
    if (!isResized && !isReshaped) return;

    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshRect();
    Lifecycle::TellResized(*this);
    Lifecycle::TellChildrenChanged(*_parent);
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    RefreshRect();
}

void SceneObject::SetPivot(Vec2 pivot) {
    // A new pivot can leave the size as it was, so the flag makes RefreshRect go on to the
    // children anyway.
    RefreshRect(std::exchange(_pivot, pivot) != pivot);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    RefreshRect();
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    RefreshRect();
}

Vec2 SceneObject::OffsetMin() const {
    return _anchoredPosition - _sizeDelta * _pivot;
}

Vec2 SceneObject::OffsetMax() const {
    return _anchoredPosition + _sizeDelta * (1.f - _pivot);
}

// The inverse of OffsetMin and OffsetMax: position 10, size delta 100 and pivot 0.5 give -40 and
// 60, and these give back 100 and -40 + 50 = 10.
void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    RefreshRect();
}

void SceneObject::FillParent() {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    SetOffsets(Vec2(0), Vec2(0));
}

void SceneObject::SetSize(Vec2 size) {
    // With anchors 0 and 1 in a parent 400 wide, a size of 300 becomes a delta of -100.
    SetSizeDelta(size - (_anchorMax - _anchorMin) * _parent->_size);
}

void SceneObject::SetLocalPosition(Vec2 position) {
    const Rect outer = _parent->LocalRect();
    SetAnchoredPosition(position - Rect{outer.At(_anchorMin), outer.At(_anchorMax)}.At(_pivot));
}

void SceneObject::SetScale(Vec2 scale) {
    _scale = scale;
    RefreshRect();
}

void SceneObject::SetRotation(float degrees) {
    _rotation = degrees;
    RefreshRect();
}

void SceneObject::SetDip(float scale) {
    if (std::exchange(_dip, scale) != scale) scene::RequestRedraw();
}

Affine SceneObject::LocalToScreen() const {
    return _parent ? _parent->LocalToScreen() * _placing : _placing;
}

Vec2 SceneObject::FromWorld(Vec2 worldPoint) const {
    return FromScreen(screen::FromWorld(worldPoint));
}

void SceneObject::SetScreenPosition(Vec2 position) {
    SetLocalPosition(_parent->FromScreen(position));
}

Vec2 SceneObject::WorldPosition() const {
    return screen::ToWorld(ScreenPosition());
}

void SceneObject::SetWorldPosition(Vec2 position) {
    SetScreenPosition(screen::FromWorld(position));
}

}  // namespace tallygrid
