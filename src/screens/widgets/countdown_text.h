#pragma once

#include <cstdint>
#include <string>

namespace tallygrid {

// The time left in its two largest units, in the player's language: "2d 5h", "24h 0m" or "60m 0s".
std::string CountdownText(std::int64_t seconds);

}  // namespace tallygrid
