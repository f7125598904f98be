/*
 * A colour as four floats, with operations that return a new colour and clamp nothing, so values
 * outside 0 to 1 pass through.
 */
#pragma once

#include <optional>
#include <string_view>

namespace tallygrid {

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Invisible, yet its other channels are 1, so WithAlpha(1) makes it white.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    // Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color Greyed() const {
        // The weights add up to 1, so white stays at 1, while pure green becomes 0.587.
        const float brightness = 0.299f * R + 0.587f * G + 0.114f * B;
        return {brightness, brightness, brightness, A};
    }

    constexpr Color operator*(const Color& other) const {
        return {R * other.R, G * other.G, B * other.B, A * other.A};
    }
    bool operator==(const Color&) const = default;
};

}  // namespace tallygrid
