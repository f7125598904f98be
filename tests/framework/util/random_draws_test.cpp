/*
 * Checks weighted picks against their expected share, and number sequences for repeats.
 */
#include <gmock/gmock.h>

#include "framework/util/random_builder.h"
#include "framework/util/random_util.h"

namespace tallygrid {
namespace {

TEST(RandomBuilder, DrawsByWeight) {
    random::Seed(1);
    const RandomBuilder<char> builder({{'A', 1}, {'B', 0}, {'C', 3}});
    std::map<char, int> counts;
    for (int draw = 0; draw < 4000; ++draw) ++counts[builder.GetNext()];
    // 'A' has 1 of 4 parts of the weight, so about 1000 of 4000 draws; the margin allows for
    // chance.
    EXPECT_NEAR(counts['A'], 1000, 100);
    EXPECT_EQ(counts['B'], 0);
    EXPECT_THROW(RandomBuilder<char>({{'A', 0}}).GetNext(), std::logic_error);
}

TEST(RandomUtil, NeverDrawsANumberTwice) {
    // Drawing 5 of 5 must give every number once; 3 of 2 is impossible.
    EXPECT_THAT(RandomUtil::GetRandomSequence(5, 5), testing::UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(RandomUtil::GetRandomSequence(5, 2), testing::SizeIs(2));
    EXPECT_THROW(RandomUtil::GetRandomSequence(2, 3), std::out_of_range);
}

}  // namespace
}  // namespace tallygrid
