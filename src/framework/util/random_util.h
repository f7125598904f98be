#pragma once

#include <vector>

namespace tallygrid {

// Samples drawn from the engine's random numbers.
class RandomUtil {
public:
    // `count` different numbers out of 0 to `total` - 1, in random order. Throws std::out_of_range when there
    // are not that many.
    static std::vector<int> GetRandomSequence(int total, int count);
};

}  // namespace tallygrid
