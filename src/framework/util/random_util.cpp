/*
 * Draws distinct numbers by a partial shuffle, so no draw has to be retried.
 */
#include "framework/util/random_util.h"

#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/random.h"

namespace tallygrid {

std::vector<int> RandomUtil::GetRandomSequence(int total, int count) {
    if (count < 0 || count > total)
        throw std::out_of_range(fmt::format("Cannot draw {} out of {}", count, total));
    std::vector<int> pool(total);
    std::iota(pool.begin(), pool.end(), 0);

    std::vector<int> drawn;
    for (int left = total; left > total - count; --left) {
        const int index = random::Range(0, left);
        drawn.push_back(pool[index]);
        // The last live number fills the gap: from 0, 1, 2, 3, drawing index 1 leaves 0, 3, 2.
        pool[index] = pool[left - 1];
    }
    return drawn;
}

}  // namespace tallygrid
