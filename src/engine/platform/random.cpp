#include "engine/platform/random.h"

#include <cmath>
#include <random>

#include <fmt/core.h>

namespace tallygrid::random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are not used.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator = [] {
        std::random_device entropy;
        std::seed_seq seeds{entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seeds);
    }();
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % count));
}

float Range(float min, float max) {
    constexpr int Steps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Range(0, Steps)) / Steps);
}

std::string Guid() {
    const std::uint64_t high = Generator()();
    const std::uint64_t low = Generator()();
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace tallygrid::random
