/*
 * Checks a colour's text by its length and packs its digits into one 32-bit number, from which the
 * four bytes are cut.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

namespace tallygrid {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the colour is opaque: "#102030" becomes 0x102030ff.
    if (!hasAlpha) bits = bits << 8 | 0xff;
    return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

}  // namespace tallygrid
