/*
 * Enabling grows the object from scale 0 to 1, and disabling stops that and restores full size.
 */
#include "puzzle/board/x_effect.h"

namespace tallygrid {
namespace {

constexpr float DelaySeconds = 0.2f;
constexpr float PopSeconds = 0.3f;

}  // namespace

void X_Effect::OnEnable() {
    _popping = tween::Scale(*this, 1, PopSeconds).From(0).Delay(DelaySeconds);
}

void X_Effect::OnDisable() {
    _popping.Kill();
    Object().SetScale(1);
}

}  // namespace tallygrid
