/*
 * Holds the clock in a known time zone, queues messages, then pauses and resumes the engine to see
 * what the host is asked to schedule and to clear.
 */
#include "client/notification/notification_module.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/wall_clock.h"
#include "support/client_fixture.h"

namespace tallygrid {
namespace {

using NotificationTest = ServiceFixture;

TEST_F(NotificationTest, DailyMessagesAreScheduledOnPauseAndClearedOnResume) {
    wall_clock::SetTimeZone("Asia/Shanghai");
    NotificationModule& notifications = *StartClient().Notification;
    wall_clock::Hold(DateTime(1970, 1, 2, 1, 30, 10));

    const auto evening = std::make_shared<NotificationInfo>(NotificationInfo{"t", "evening", {.Hour = 20}});
    notifications.AddRepeat(evening);
    // Adding the same message again must not schedule it twice.
    notifications.AddRepeat(evening);
    notifications.AddRepeat(std::make_shared<NotificationInfo>(NotificationInfo{"t", "this hour", {}}));
    NotificationInfo soon{"t", "soon", {.Hour = 20, .AddSecond = 50}};
    notifications.Send(soon);

    engine::SetPaused(true);
    // Times are UTC milliseconds. The clock stands at 91810 s, 09:30:10 in Shanghai: 50 s more
    // gives 91860 and overrides the hour, 20:00 gives 129600, and without an hour the current one
    // counts from its start, 90000.
    EXPECT_THAT(Host->CallsOf(HostFunction::LocalNotification),
                testing::ElementsAre(R"(["t","soon",91860000,false])", R"(["t","evening",129600000,true])",
                                     R"(["t","this hour",90000000,true])"));
    EXPECT_EQ(Host->CallsOf(HostFunction::CleanNotification).size(), 1);
    engine::SetPaused(false);
    EXPECT_EQ(Host->CallsOf(HostFunction::CleanNotification).size(), 2);
}

}  // namespace
}  // namespace tallygrid
