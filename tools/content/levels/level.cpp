/*
 * Names a level after its subject, side and grid, and grades it by its side and the solver's
 * sweeps.
 */
#include "content/levels/level.h"

#include <algorithm>

#include <fmt/format.h>

namespace tallygrid::content {
namespace {

// FNV-1a, folded to 24 bits.
std::uint32_t ShortHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 16777619u;
    return (hash >> 24 ^ hash) & 0xffffff;
}

}  // namespace

std::string Level::Path() const {
    return fmt::format("{}_{}_{:06x}", Subject, Answer.Side(), ShortHash(Answer.Text()));
}

int DifficultyOf(int side, int sweeps) {
    constexpr int SweepsPerCellOfSide = 2;
    constexpr int LeastEffortOfNext[] = {13, 18, 23, 30};
    // A side of 10 with 7 sweeps gives 10 + 3 = 13, which reaches the first limit and so
    // difficulty 2.
    const int effort = side + sweeps / SweepsPerCellOfSide;
    return 1 + static_cast<int>(
                   std::ranges::count_if(LeastEffortOfNext, [=](int least) { return effort >= least; }));
}

}  // namespace tallygrid::content
