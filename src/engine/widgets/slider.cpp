#include "engine/widgets/slider.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void Slider::SetValue(float value) {
    _value = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
    // A rounded fill needs to be at least as long as it is high.
    const Vec2 track = _fill->Parent()->Size();
    const float shortest = track.x > track.y ? track.y / track.x : 0;
    _fill->SetAnchors(Vec2(0), {Lerp(shortest, 1.f, _value), 1});
    _fill->SetOffsets(Vec2(0), Vec2(0));
    _fill->SetActive(_value > 0);
}

void Slider::Bind(Binder& bind) {
    bind.Field("Fill", _fill);
    bind.Value("value", _value);
}

}  // namespace tallygrid
