/*
 * Draws random numbers from the engine's generator, or from a seeded one once SetSeed has been
 * called. The other functions all draw through the two-bound GetRandom, so a seed makes them all
 * repeatable.
 */
#include "framework/mallow/utility/random.h"

#include <limits>
#include <optional>
#include <random>
#include <stdexcept>

#include "engine/platform/random.h"

namespace tallygrid::mallow::Utility::Random {
namespace {

std::optional<std::mt19937_64> seeded;

}  // namespace

void SetSeed(int seed) {
    seeded.emplace(static_cast<std::uint64_t>(seed));
}

int GetRandom() {
    return GetRandom(std::numeric_limits<int>::max());
}

int GetRandom(int maxValue) {
    return GetRandom(0, maxValue);
}

int GetRandom(int minValue, int maxValue) {
    if (maxValue < minValue) throw std::out_of_range("maxValue is below minValue");
    // An empty range gives its lower bound; the distribution below would get its bounds the wrong
    // way round.
    if (maxValue == minValue) return minValue;
    if (!seeded) return random::Range(minValue, maxValue);
    // The distribution includes both ends, hence the - 1: bounds 0 and 3 give 0, 1 or 2.
    return std::uniform_int_distribution(minValue, maxValue - 1)(*seeded);
}

double GetRandomDouble() {
    return static_cast<double>(GetRandom()) / std::numeric_limits<int>::max();
}

void GetRandomBytes(std::span<std::uint8_t> buffer) {
    constexpr int ByteValues = 256;
    // The upper bound is exclusive, so 256 is needed to reach 255.
    for (std::uint8_t& byte : buffer) byte = static_cast<std::uint8_t>(GetRandom(ByteValues));
}

}  // namespace tallygrid::mallow::Utility::Random
