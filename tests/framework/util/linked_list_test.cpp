/*
 * Checks that counting and clearing a list cope with 200,000 nodes.
 */
#include "framework/util/linked_list.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(LinkedList, CountsAndClearsALongChain) {
    constexpr int Length = 200'000;
    LinkedList<int> list;
    for (int value = 0; value < Length; ++value)
        list.Head = std::make_shared<LinkedList<int>::Node>(value, list.Head);
    EXPECT_EQ(list.GetLenght(), Length);
    EXPECT_THROW(list.Append(1), std::logic_error);
    // If each node's destructor released the next one, the calls would nest 200,000 deep and could
    // exhaust the stack.
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
}  // namespace tallygrid
