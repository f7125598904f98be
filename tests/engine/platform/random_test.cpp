/*
 * Checks that a seed makes the numbers repeatable and that integer ranges leave out their upper
 * bound.
 */
#include "engine/platform/random.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(Random, ASeedFixesTheNumbers) {
    random::Seed(5489);
    EXPECT_EQ(random::Guid(), "c96d191cf6f6aea6401f7ac78bc80f1c");
}

TEST(Random, CoversItsRangeAndNoMore) {
    random::Seed(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random::Range(-2, 2));
        EXPECT_NEAR(random::Range(1.0f, 2.0f), 1.5f, 0.5f);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random::Range(7, 7), 7);
    // The width of this range, 4294967295, does not fit a 32-bit int, so computing it as one would
    // overflow.
    EXPECT_LT(random::Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace tallygrid
