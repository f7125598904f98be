/*
 * Checks the seven-day sign-in: what the cycle pays, when it starts over, and how the status
 * follows the calendar. Time is moved by the fixture, and CheckSign or a restart makes the module
 * look at the clock again.
 */
#include "game/signin/daily_sign_module.h"

#include <gmock/gmock.h>

#include "engine/platform/wall_clock.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

class DailySignTest : public GameFixture {
protected:
    static DailySignModule& Calendar() { return *Client::Ins->Sign; }
};

TEST_F(DailySignTest, SevenSignInsPayTheCycleHoweverFarApartThenItStartsOver) {
    StartClient();
    for (int day = 1; day <= 7; ++day) {
        // The gap grows from one day to seven, so missed days must not break the cycle. The
        // restart makes each count come from the save.
        Skip(day * 86400);
        Relaunch();
        ASSERT_TRUE(Calendar().IsCanSign());
        EXPECT_EQ(Calendar().Sign(false)->DayNum, day);
        EXPECT_EQ(SaveAfterFrame().Get("ModDailySign.DayNum").AsInt(), day);
    }
    Calendar().CheckSign();
    EXPECT_FALSE(Calendar().IsCanSign());
    EXPECT_EQ(Calendar().Sign(false), nullptr);
    EXPECT_EQ(Calendar().DayNum, 7);
    // The coins and stamina of a new player plus what one full cycle pays.
    EXPECT_EQ(Amount(ItemType::Gold), 200 + 1000);
    EXPECT_EQ(Player().GetStamina(), 50 + 110);

    Skip(86400);
    Calendar().CheckSign();
    EXPECT_EQ(Calendar().Sign(true)->DayNum, 1);
    EXPECT_EQ(Amount(ItemType::Gold), 1200 + 300);
}

TEST_F(DailySignTest, TheStatusGoesByLocalDays) {
    wall_clock::SetTimeZone("Asia/Shanghai");
    StartClient();
    // Days are local: 23:59:59 on the 9th and midnight on the 10th in Shanghai share one UTC day,
    // yet give different answers. A sign-in dated after today counts as already taken.
    const std::pair<DateTime, DailyStatus> cases[] = {
        {{2025, 3, 12, 9}, DailyStatus::AlreadyGet},     {{2025, 3, 10}, DailyStatus::AlreadyGet},
        {{2025, 3, 9, 23, 59, 59}, DailyStatus::CanGet}, {{2025, 3, 9}, DailyStatus::CanGet},
        {{2025, 3, 8, 23, 59, 59}, DailyStatus::Break},
    };
    for (const auto& [signedAt, status] : cases) {
        HoldAtLocal(signedAt);
        Calendar().Sign(false);
        HoldAtLocal({2025, 3, 10});
        EXPECT_EQ(Calendar().DailyStatus(), status) << signedAt.Format();
    }
}

}  // namespace
}  // namespace tallygrid
