#pragma once

#include <optional>
#include <string_view>

namespace tallygrid {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
};

// The share of the way that is done after `share` of the time.
float Eased(Ease ease, float share);
// Reads a name as it is spelled above.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tallygrid
