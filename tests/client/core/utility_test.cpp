/*
 * Checks the timers and the network clock of Utility against a started client and a local web
 * server. The timer tests move time on with RunFor and read the order of the calls from the
 * letters that Alarm collects. The clock test points both clock addresses at prepared replies and
 * compares the time that comes back, which is Beijing time taken from a Date header or else the
 * local clock.
 */
#include "client/core/utility.h"

#include "client/core/service_addresses.h"
#include "engine/platform/wall_clock.h"
#include "framework/localization/localization.h"
#include "game/time/s_utility.h"
#include "support/client_fixture.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

struct Alarm : Tracked {
    void RingA() { Rung += "a"; }
    void RingB() { Rung += "b"; }

    std::string Rung;
};

using TimerTest = ServiceFixture;

TEST_F(TimerTest, TimersOfOneIntervalRunTogetherWhileTheClientIsInitialised) {
    Client& client = StartClient();
    Alarm alarm;
    // Timers of one interval share one beat. RingB is added 1.5 seconds in, yet both ring at 2
    // seconds, so 2.5 seconds give "ab". After RingA is removed, the beat at 4 seconds adds a
    // single "b".
    Utility::Ins()->AddUpdateTimer(2, &alarm, &Alarm::RingA);
    RunFor(1.5f);
    Utility::Ins()->AddUpdateTimer(2, &alarm, &Alarm::RingB);
    RunFor(1);
    EXPECT_EQ(alarm.Rung, "ab");

    Utility::Ins()->RemoveUpdateTimer(2, &alarm, &Alarm::RingA);
    RunFor(2);
    EXPECT_EQ(alarm.Rung, "abb");

    client.ClearData();
    RunFor(5);
    EXPECT_EQ(alarm.Rung, "abb");
}

TEST_F(TimerTest, DateTimersRunOnceInTheOrderOfTheirDates) {
    StartClient();
    Alarm alarm;
    const std::int64_t now = SUtility::Stamp_NowDateTime();
    Utility& utility = *Utility::Ins();
    // Two dates are already past and run by date, not in the order they were added: now - 9 gives
    // "a", then now - 1 gives "b". The delay follows at 2 seconds and the timer left at now + 4
    // comes last, hence "abdb". Removing RingA leaves RingB at the same date.
    utility.AddTimer(now - 1, &alarm, &Alarm::RingB);
    utility.AddTimer(now - 9, &alarm, &Alarm::RingA);
    utility.AddTimer(now + 4, &alarm, &Alarm::RingA);
    utility.AddTimer(now + 4, &alarm, &Alarm::RingB);
    utility.RemoveTimer(now + 4, &alarm, &Alarm::RingA);
    utility.Delay([&] { alarm.Rung += "d"; }, 2);
    RunFor(1.5f);
    EXPECT_EQ(alarm.Rung, "ab");
    RunFor(6);
    EXPECT_EQ(alarm.Rung, "abdb");
}

using NetworkClockTest = ServiceFixture;

TEST_F(NetworkClockTest, AsksTheNearerSiteFirstAndFallsBack) {
    LoopbackServer server;
    const auto serve = [&](const std::string& path, int status, const std::string& date) {
        // The handler outlives this call, so it copies the status and the date.
        server.Handle(path, [=](const auto&) { return LoopbackServer::Reply{"", status, {{"Date", date}}}; });
    };
    serve("/ok", 200, "Sun, 06 Nov 1994 08:49:37 GMT");
    serve("/found", 302, "Mon, 07 Nov 1994 20:00:00 GMT");
    serve("/moved", 301, "Mon, 07 Nov 1994 20:00:00 GMT");
    serve("/garbled", 200, "yesterday");
    server.Answer("/dateless", "");
    server.NeverAnswer("/silent");
    // Beijing is 8 hours ahead of GMT: 08:49:37 becomes 16:49:37, and 20:00 on the 7th becomes
    // 04:00 on the 8th.
    const DateTime ok(1994, 11, 6, 16, 49, 37);
    const DateTime found(1994, 11, 8, 4, 0, 0);
    // The last check compares with this reading exactly, so the wall clock has to stand still
    // throughout the test.
    const DateTime local = wall_clock::Now();

    const struct {
        LanguageEnum Language;
        std::string Chinese;
        std::string International;
        DateTime Expected;
    } cases[] = {
        {LanguageEnum::zh, "/ok", "/found", ok},           {LanguageEnum::zht, "/ok", "/found", found},
        {LanguageEnum::en, "/ok", "/missing", ok},         {LanguageEnum::en, "/ok", "/garbled", ok},
        {LanguageEnum::zh, "/dateless", "/ok", ok},        {LanguageEnum::en, "/ok", "/moved", local},
        {LanguageEnum::en, "/missing", "/garbled", local}, {LanguageEnum::zh, "/silent", "/ok", ok},
    };
    // Only zh asks the Chinese site first; zht and en begin with the international one. A missing
    // page, an unreadable or absent date and a silent server lead on to the other site. A 302
    // counts as an answer, while a 301 is expected to give the local time even though "/ok" is the
    // second address.
    for (const auto& [language, chinese, international, expected] : cases) {
        Localization::Init(language);
        ServiceAddresses::Ins().Clock = {server.Url(chinese), server.Url(international)};
        EXPECT_EQ(Utility::GetBeijingTime().Format(), expected.Format()) << chinese << " " << international;
    }
    EXPECT_EQ(server.Requests().front().Method, "HEAD");

    ServiceAddresses::Ins().Clock = {};
    EXPECT_EQ(Utility::GetBeijingTime(), local);
}

}  // namespace
}  // namespace tallygrid
