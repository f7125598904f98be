#include "engine/animation/pace.h"

#include <cmath>

namespace tallygrid {
namespace {

// Sums of frame lengths fall a hair short of round times, and a tick is not to slip to the next frame.
constexpr double Tolerance = 1e-3;

}  // namespace

bool Pace::IsDue(double time) {
    if (_rate <= 0) return true;
    const auto step = static_cast<std::int64_t>(std::floor(time * _rate + Tolerance));
    if (_lastStep == step) return false;
    _lastStep = step;
    return true;
}

}  // namespace tallygrid
