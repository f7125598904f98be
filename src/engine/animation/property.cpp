/*
 * Lets a track drive one property of an object and put it back afterwards. The first Write notes
 * the value at rest, and Rest restores it and forgets it. Position is handled as an offset from a
 * home place, while the other properties are set outright.
 */
#include "engine/animation/property.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void AnimatedProperty::Bind(Binder& bind, SceneObject& ownObject) {
    _target = ownObject;
    if (bind.Has("target")) bind.Field("target", _target);
    bind.Choice("property", _property,
                {{"position", Property::Position},
                 {"scale", Property::Scale},
                 {"rotation", Property::Rotation},
                 {"size", Property::Size},
                 {"alpha", Property::Alpha}});
    // Checked here because Read and Write require a graphic when there is no group. A group takes
    // precedence when the target has both.
    if (_property == Property::Alpha && !_target->GetComponent<CanvasGroup>() &&
        !_target->GetComponent<Graphic>()) {
        bind.Fail("only a canvas group or a graphic has an alpha");
    }
}

Vec2 AnimatedProperty::Read() const {
    switch (_property) {
        // At rest the offset is zero, wherever the target stands.
        case Property::Position: return Vec2(0);
        case Property::Scale: return _target->Scale();
        case Property::Rotation: return Vec2(_target->Rotation());
        case Property::Size: return _target->SizeDelta();
        case Property::Alpha: break;
    }
    const auto* group = _target->GetComponent<CanvasGroup>();
    return Vec2(group ? group->Alpha() : _target->Require<Graphic>().Alpha());
}

void AnimatedProperty::Write(Vec2 value) {
    if (!_target) return;
    // Must run before the property is changed, or the animated value would be taken for the one at
    // rest.
    if (!std::exchange(_hasRest, true)) _rest = Read();
    switch (_property) {
        case Property::Position: return Shift(value);
        case Property::Scale: return _target->SetScale(value);
        case Property::Rotation: return _target->SetRotation(value.x);
        case Property::Size: return _target->SetSizeDelta(value);
        case Property::Alpha: break;
    }
    auto* group = _target->GetComponent<CanvasGroup>();
    group ? group->SetAlpha(value.x) : _target->Require<Graphic>().SetAlpha(value.x);
}

void AnimatedProperty::Shift(Vec2 offset) {
    // A target that is not where the last shift left it has been moved by other code, and its new
    // place becomes home. With home 100 and offset 20 it stands at 120; if it is then found at
    // 300, an offset of 30 puts it at 330.
    if (_target->AnchoredPosition() != _home + _offset) _home = _target->AnchoredPosition();
    _offset = offset;
    _target->SetAnchoredPosition(_home + _offset);
}

void AnimatedProperty::Rest() {
    if (_hasRest) Write(_rest);
    // Cleared after the write, since Write itself sets the flag.
    _hasRest = false;
}

}  // namespace tallygrid
