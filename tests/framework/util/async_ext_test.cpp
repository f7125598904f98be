/*
 * Checks that a walk over a list waits for its block to call the continuation before it hands out
 * the next item.
 */
#include "framework/util/async_ext.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(AsyncExt, TakesTheNextItemOnlyWhenTold) {
    std::string steps;
    AsyncExt::Next resume;
    const auto block = [&](char item, AsyncExt::Next next) {
        steps += item;
        // Keeping the continuation at 'b' parks the walk at "ab"; resume() then lets 'c' and the
        // closing '.' follow.
        if (item == 'b') {
            resume = std::move(next);
        } else {
            next();
        }
    };
    AsyncExt::ForEachAsync(std::vector{'a', 'b', 'c'}, block, [&] { steps += '.'; });
    EXPECT_EQ(steps, "ab");
    resume();
    EXPECT_EQ(steps, "abc.");

    AsyncExt::ForEachAsync(std::vector<char>(), block, [&] { steps += '!'; });
    EXPECT_EQ(steps, "abc.!");
}

}  // namespace
}  // namespace tallygrid
