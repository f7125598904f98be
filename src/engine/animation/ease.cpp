/*
 * Turns a share of the time into a share of the way along a named curve. The table stores just the
 * ease-in shape of each curve, and Eased mirrors it to get the other two sides.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace tallygrid {
namespace {

enum class Side { In, Out, InOut };

float Straight(float t) {
    return t;
}

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

// Dips below 0 before it rises, to about -0.088 at 0.5, so callers must expect values outside 0 to
// 1.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

struct Curve {
    std::string_view Name;
    float (*EaseIn)(float);
    Side Eases;
};

// In the order of the enumeration.
constexpr Curve Curves[] = {
    {"Linear", Straight, Side::In},       {"InSine", Sine, Side::In},
    {"OutSine", Sine, Side::Out},         {"InOutSine", Sine, Side::InOut},
    {"InQuad", Power<2>, Side::In},       {"OutQuad", Power<2>, Side::Out},
    {"InOutQuad", Power<2>, Side::InOut}, {"InCubic", Power<3>, Side::In},
    {"OutCubic", Power<3>, Side::Out},    {"InOutCubic", Power<3>, Side::InOut},
    {"InQuart", Power<4>, Side::In},      {"OutQuart", Power<4>, Side::Out},
    {"InBack", Back, Side::In},           {"OutBack", Back, Side::Out},
};

}  // namespace

float Eased(Ease ease, float share) {
    // Pins both ends exactly, whatever rounding the curves bring.
    if (share <= 0) return 0;
    if (share >= 1) return 1;
    const Curve& curve = Curves[static_cast<int>(ease)];
    if (curve.Eases == Side::In) return curve.EaseIn(share);
    if (curve.Eases == Side::Out) return 1 - curve.EaseIn(1 - share);
    // Each half runs the curve at double speed and half height: InOutQuad gives 0.125 at 0.25 and
    // 0.875 at 0.75.
    return share < 0.5f ? curve.EaseIn(2 * share) / 2 : 1 - curve.EaseIn(2 - 2 * share) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const Curve& curve : Curves) {
        // The entry's position in the table is the enumeration's value.
        if (curve.Name == name) return static_cast<Ease>(&curve - Curves);
    }
    return std::nullopt;
}

}  // namespace tallygrid
