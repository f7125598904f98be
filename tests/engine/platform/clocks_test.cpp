/*
 * Checks the wall clock across a change to summer time, and the frame clock across a long stall;
 * both keep global state, so each test resets its clock at the end.
 */
#include <gmock/gmock.h>

#include "engine/platform/frame_time.h"
#include "engine/platform/wall_clock.h"

namespace tallygrid {
namespace {

TEST(WallClock, FollowsTheZoneAcrossAChangeOfTheClocks) {
    wall_clock::SetTimeZone("America/New_York");
    // 6:30 UTC is 1:30 in New York. One hour later the clocks there have skipped from 2:00 to
    // 3:00, so 7:30 UTC reads 3:30.
    wall_clock::Hold(DateTime(2024, 3, 10, 6, 30));
    EXPECT_EQ(wall_clock::Now(), DateTime(2024, 3, 10, 1, 30));
    EXPECT_EQ(wall_clock::ToUtc(wall_clock::Now()), wall_clock::UtcNow());

    wall_clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(wall_clock::Now(), DateTime(2024, 3, 10, 3, 30));
    EXPECT_EQ(wall_clock::ToUtc(wall_clock::Now()), wall_clock::UtcNow());

    EXPECT_THROW(wall_clock::SetTimeZone("Nowhere/Else"), std::invalid_argument);
    wall_clock::Reset();
}

TEST(FrameTime, AStallIsShortInGameTimeOnly) {
    frame_time::Reset();
    frame_time::SetTimeScale(0.5f);
    frame_time::Advance(0.1f);
    frame_time::Advance(5);
    // Game time counts at most a third of a second of the stall, then halves it: 0.1 * 0.5 + 1/3 *
    // 0.5. Unscaled time keeps all 5.1 seconds.
    EXPECT_NEAR(frame_time::Time(), 0.05 + 1.0 / 6, 1e-6);
    EXPECT_NEAR(frame_time::UnscaledTime(), 5.1, 1e-6);
    EXPECT_EQ(frame_time::FrameCount(), 2);
    frame_time::Reset();
}

}  // namespace
}  // namespace tallygrid
