/*
 * Follows log entries from the moment they are noted, through the files under tarvo/event, to the
 * uploads that a local server receives. The tests choose the server's answer or cut the network,
 * let time pass, and then compare what was sent with what still waits on disk. The session, the
 * heartbeat interval and the configuration are kept in files of their own, which a relaunch reads
 * again. Files and settings that a test prepares have to be in place before the client starts.
 */
#include "client/gameservice/tarvo_center.h"

#include <gmock/gmock.h>

#include "client/core/cache_file.h"
#include "client/core/client_config.h"
#include "client/gameservice/tarvo_files.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "support/game_service_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class TarvoCenterTest : public GameServiceFixture {
protected:
    // Lets so many seconds pass, with every request answered within its second.
    void Pass(int seconds) {
        // Replies are awaited after each second, so that an answer takes effect before the clock
        // moves on and the next upload falls due.
        for (int second = 0; second < seconds; ++second) {
            RunFor(1);
            AwaitWebReplies();
        }
    }

    // The types of the entries that wait in files, oldest first.
    std::vector<std::string> Waiting() const {
        std::vector<std::string> types;
        for (const auto& file : files::List(DataFolder / "tarvo/event")) {
            for (const JToken& entry : JArray::OptParse(files::Read(file)))
                types.push_back(entry["type"].AsString());
        }
        return types;
    }

    static std::string SessionID() { return tarvo_files::ReadObject("session")["se"].AsString(); }

    // The file's name is its time in Unix seconds, so the name alone makes the entries look old.
    static void WriteLogFile(std::int64_t secondsAgo, int entryCount) {
        JArray entries;
        while (entries.Count() < entryCount) entries.Add(JObject{{"type", "old"}});
        tarvo_files::Write(fmt::format("event/{}", wall_clock::UnixSeconds() - secondsAgo), entries);
    }
};

TEST_F(TarvoCenterTest, TheFirstUploadIntroducesTheInstallation) {
    StartClient();
    Pass(8);
    ASSERT_EQ(Sent(Upload).size(), 1);
    const LoopbackServer::Request request = Server.Requests().front();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Headers.at("content-type"), "application/json");
    EXPECT_EQ(request.Headers.at("content-encoding"), "deflate");
    EXPECT_EQ(request.Headers.at("content-length"), std::to_string(request.Body.size()));

    // The text is compared whole, so the order of the members counts too. Both entries carry the
    // session's start as their time. The time of the upload itself is not known beforehand and is
    // taken from what was sent.
    const JObject sent = Sent(Upload).front();
    EXPECT_EQ(sent.ToString(),
              fmt::format(
                  R"({{"logs":[{{"type":"open","sid":"{0}","time":{1}}},)"
                  R"({{"type":"login","time":{1},"sid":"{0}","uid":"device-1","name":"none"}}],"time":{2},)"
                  R"("appId":"test-app","pkgType":"test-package","pkgVersion":"110.-1","udid":"device-1",)"
                  R"("info":{{"model":"test"}}}})",
                  SessionID(), tarvo_files::ReadObject("session")["start"].AsLong(), sent["time"].AsLong()));
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(TarvoCenterTest, TheAnswerSetsTheHeartbeatAndTheConfigurationForLaterRunsToo) {
    // The service calls the interval hbTime, while the file keeps it as hbInterval. At 4 seconds,
    // two heartbeats fit into the ten that pass.
    Server.Answer(Upload, R"({"E": null, "P": {"hbTime": 4, "config": {"is_level": 9}}})");
    StartClient();
    Pass(10);
    EXPECT_EQ(Client::Ins->Config->is_level, 9);
    ASSERT_EQ(Sent("/api/report/alive").size(), 2);
    EXPECT_EQ(Sent("/api/report/alive").front()["sessionId"].AsString(), SessionID());
    EXPECT_EQ(CacheFile::Read("tarvo/param"), R"({"hbInterval":4})");

    // Without a network the second run can't ask the service, so the 9 comes from what the first
    // run stored.
    device::SetNetworkReachable(false);
    EXPECT_EQ(Relaunch().Config->is_level, 9);
}

TEST_F(TarvoCenterTest, ABatchIsKeptUntilTheServiceItselfHasAnswered) {
    // Neither a status of 500 nor a page with status 200, such as a sign-in page of a network,
    // removes the batch. An answer in the service's own format does, even when it reports an
    // error, so that a refused batch isn't sent forever.
    Server.Answer(Upload, "", 500);
    StartClient();
    Pass(3);
    Server.Answer(Upload, "<html>Please sign in</html>");
    Pass(6);
    EXPECT_THAT(Waiting(), ElementsAre("open", "login"));

    Server.Answer(Upload, R"({"E": "x"})");
    Pass(6);
    EXPECT_THAT(Waiting(), IsEmpty());
    // Three errors in all show that one attempt was made in each of the three stretches.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[TarvoCenter] Report failed: "),
                                          "[TarvoCenter] Report error: Response format error!",
                                          "[TarvoCenter] Report error: x"));
}

TEST_F(TarvoCenterTest, ALongLogGoesInBatchesPastADamagedFile) {
    // The damaged file is the oldest, so it would hold up everything behind it if it weren't
    // passed over.
    tarvo_files::Write(fmt::format("event/{}", wall_clock::UnixSeconds() - 200), "[{broken");
    WriteLogFile(100, 120);
    StartClient();
    Pass(26);
    std::vector<int> sizes;
    for (const JObject& sent : Sent(Upload)) sizes.push_back(sent["logs"].Count());
    // A batch holds at most 50 entries and isn't filled up from the next file: 120 entries go as
    // 50, 50 and 20, and this run's "open" and "login" follow as 2. The batch of old entries
    // carries no appId, unlike the upload that introduces the installation.
    EXPECT_THAT(sizes, ElementsAre(50, 50, 20, 2));
    EXPECT_TRUE(Sent(Upload).front()["appId"].IsNone());
}

TEST_F(TarvoCenterTest, EntriesLoggedDuringAnUploadSurviveAQuit) {
    Server.NeverAnswer(Upload);
    // RunFor is used instead of Pass, which would wait for a reply that never comes.
    StartClient();
    RunFor(2);
    // A new name for the same account notes nothing. Another account closes the session, opens a
    // new one and logs in, which makes the three pending entries.
    TarvoCenter::SetAccount("device-1", "same");
    TarvoCenter::SetAccount("other", "name");
    EXPECT_EQ(tarvo_files::ReadArray("event/pending").Count(), 3);

    device::SetNetworkReachable(false);
    Relaunch();
    // The unanswered batch comes first, then the three pending entries, then the login of the new
    // run. That run continues the session and so adds no "open". The pending entries are now kept
    // in another file.
    EXPECT_THAT(Waiting(), ElementsAre("open", "login", "close", "open", "login", "login"));
    EXPECT_FALSE(CacheFile::IsFileExist("tarvo/event/pending"));
}

TEST_F(TarvoCenterTest, APlaySessionSurvivesThirtySecondsOfAbsence) {
    device::SetNetworkReachable(false);
    StartClient();
    const std::string first = SessionID();
    // Pausing comes first, and the clock is then set relative to the last time in the session
    // file, so the absence is exact to the second.
    const auto returnAfter = [](int seconds) {
        engine::SetPaused(true);
        wall_clock::HoldAtUnixSeconds(tarvo_files::ReadObject("session")["last"].AsLong() + seconds);
        engine::SetPaused(false);
    };
    returnAfter(30);
    EXPECT_EQ(SessionID(), first);
    returnAfter(31);
    EXPECT_NE(SessionID(), first);
    returnAfter(-5);
    // An absence of 30 seconds keeps the session and one of 31 ends it. The list has three
    // openings, so a clock that was set back opens a session as well, but only one "close".
    EXPECT_THAT(Waiting(), ElementsAre("open", "login", "close", "open", "open"));
}

TEST_F(TarvoCenterTest, WithoutAnAppIdentifierTheOpeningWaits) {
    Settings.Remove("TarvoAppID");
    StartClient();
    Pass(2);
    EXPECT_THAT(Server.Requests(), IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::Contains("[TarvoCenter] Report failed: AppID is null"));
}

TEST_F(TarvoCenterTest, WithoutAnAddressCallsFailQuietlyAndOldFilesArePruned) {
    constexpr int Day = 24 * 60 * 60;
    // Nothing can be sent without this address, so the files are left to the pruning alone.
    ServiceAddresses::Ins().Game.clear();
    WriteLogFile(14 * Day, 1);
    WriteLogFile(13 * Day, 50);
    for (const char* damaged : {"tarvo/session", "tarvo/param", "tarvo/config"})
        CacheFile::Save(damaged, "{");
    StartClient();
    // Starts out empty to tell an answer of false from a callback that never came.
    std::optional<bool> hasFeedback;
    TarvoCenter::CheckFeedbackRedPoint([&](bool answer) { hasFeedback = answer; });
    Pass(8);
    EXPECT_EQ(hasFeedback, false);
    // The file of 14 days is gone. The 50 entries of 13 days remain, together with this run's
    // "open" and "login", despite the three damaged files.
    EXPECT_EQ(Waiting().size(), 52);
}

TEST_F(TarvoCenterTest, ValuesOfTheOlderStorageAreTakenOver) {
    device::SetNetworkReachable(false);
    const std::int64_t now = wall_clock::UnixSeconds();
    const std::pair<std::string, std::string> stored[] = {
        {"X_HB_INTERVAL", "60"},
        {"X_CONFIG", R"({"is_level":8})"},
        {"X_ALIVE", std::to_string(now - 5)},
        {"X_SESSION_NOW", fmt::format("abc,{}", now - 100)},
        {"X_SESSION_LOG", R"([{"type":"old"}])"},
    };
    for (const auto& [key, value] : stored) preferences::SetString(key, value);
    // The last sign of life was 5 seconds ago, within the 30 that a session survives, so session
    // "abc" goes on and no "open" is noted. The old entries keep their place before the new login,
    // and the old keys are removed once their values are taken over.
    EXPECT_EQ(StartClient().Config->is_level, 8);
    EXPECT_EQ(SessionID(), "abc");
    EXPECT_EQ(CacheFile::Read("tarvo/param"), R"({"hbInterval":60})");
    EXPECT_THAT(Waiting(), ElementsAre("old", "login"));
    for (const auto& [key, value] : stored) EXPECT_FALSE(preferences::HasKey(key)) << key;
}

}  // namespace
}  // namespace tallygrid
