#pragma once

#include <cstdint>
#include <span>

#include "framework/security/cipher.h"

namespace tallygrid::mallow {

using ByteView = std::span<const std::uint8_t>;

}  // namespace tallygrid::mallow
