/*
 * Checks that a mark with children is on while at least one child is, and that its listeners hear
 * each change of the count once, with repeated calls ignored.
 */
#include "game/tasks/notify_mark.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

using testing::ElementsAre;

TEST(NotifyMarkTest, AParentIsOnWhileAnyChildIsAndTellsOfEveryCount) {
    NotifyMark root;
    NotifyMark first;
    NotifyMark second;
    std::vector<std::pair<bool, int>> heard;
    root.AddOnChange(root, [&](bool on) { heard.emplace_back(on, root.SubNotifyCount()); });

    first.ChangeNotify(true);
    first.SetParentNotify(root);
    first.SetParentNotify(root);
    second.SetParentNotify(root);
    second.ChangeNotify(true);
    second.ChangeNotify(true);
    EXPECT_EQ(first.ParentMarks().size(), 1U);
    first.Reset();
    EXPECT_TRUE(first.ParentMarks().empty());
    first.ChangeNotify(true);
    second.ChangeNotify(false);

    using Notice = std::pair<bool, int>;
    // Adding the listener already reports (false, 0). The repeated calls add nothing, and neither
    // does the first mark once Reset has cut it from its parent.
    EXPECT_THAT(heard, ElementsAre(Notice{false, 0}, Notice{true, 1}, Notice{true, 2}, Notice{true, 1},
                                   Notice{false, 0}));
}

TEST(NotifyMarkTest, AMarkTakesItsNoticeAlongToANewParent) {
    NotifyMark before;
    NotifyMark after;
    NotifyMark leaf;
    leaf.SetParentNotify(before);
    leaf.ChangeNotify(true);
    // Moving must take the count off the old parent, or that one would stay on forever.
    leaf.SetParentNotify(after);
    EXPECT_TRUE(after.IsNotify());
    leaf.ChangeNotify(false);
    EXPECT_EQ(before.SubNotifyCount(), 0);
    EXPECT_EQ(after.SubNotifyCount(), 0);
}

}  // namespace
}  // namespace tallygrid
