/*
 * Drives the update manager against a loopback HTTP server and compares the notices its listener
 * hears, in their order. Offer puts a file on the server and returns its index entry, Publish sets
 * the reply to the check, and Check sends one request and hands over what was heard. The listener
 * agrees to an update from inside the notice that announces it, so a single Check runs through to
 * the last notice. A second Init stands for a restart of the game: what the manager knows
 * afterwards comes from the download folder.
 */
#include "framework/resources/update_manager.h"

#include <set>

#include "engine/platform/device.h"
#include "framework/resources/u_resources.h"
#include "framework/security/md5_util.h"
#include "support/folder_listing.h"
#include "support/framework_fixture.h"
#include "support/loopback_server.h"
#include "support/read_only_folder.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int GameVersion = 110;

// Accepts every update, as the game does.
struct Listener final : IUpdateListener, Tracked {
    void OnPassUpdate() override { Heard.push_back("pass"); }
    void OnFindMainUpdate(const std::string& info) override {
        Heard.push_back("package " + info);
        UpdateManager::Ins().GoToMainUpdate();
    }
    void OnFindPatchUpdate(const std::string&, float size) override {
        Heard.push_back(fmt::format("found {}", size));
        UpdateManager::Ins().GotoPatchUpdate();
    }
    void OnPatchDownloadProgress(const std::string& name, float progress, int current, int total) override {
        if (progress == 1) Completed.insert(fmt::format("{} {}/{}", name, current, total));
    }
    void OnPatchDownloadFail(const std::string&) override { Heard.push_back("failed"); }
    void OnPatchDownloadFinish() override { Heard.push_back("finished"); }
    void OnVerifyFail() override { Heard.push_back("unsound"); }
    void OnVerifySuccess() override { Heard.push_back("sound"); }
    void OnError(const std::string& error) override { Heard.push_back("error " + error); }

    std::vector<std::string> Heard;
    // A set sorts by text, not by time of completion, so expectations hold whatever file ends
    // first: "grows 3/3" comes before "old 2/3". Check does not empty it, so it gathers over a
    // whole test.
    std::set<std::string> Completed;
};

class UpdateManagerTest : public FrameworkFixture {
protected:
    UpdateManagerTest() { Updater().Init(GameVersion, true); }

    static UpdateManager& Updater() { return UpdateManager::Ins(); }
    static std::filesystem::path Downloaded(const std::string& name) {
        return ResManager::FullDownloadDir() / name;
    }

    // Serves the file, and gives its entry.
    JObject Offer(const std::string& name, const std::string& bytes, int version = 1) {
        // The path follows the address pattern in Publish, name and then version. A raised version
        // is thus another address, and its requests can be counted apart.
        Server.Answer(fmt::format("/files/{}-{}", name, version), bytes);
        return Patch{.Version = version, .Size = 2.5f, .MD5 = MD5Util::GetMD5(bytes)}.ToJson();
    }

    // The service announces the patches to a game below `level`.
    void Publish(int level, const JObject& patches) {
        const std::string url = Server.Url("/files/{0}-{1}");
        const JObject news{
            {"Type", UpdateType::Patch}, {"PatchVersion", level}, {"URL", url}, {"Patches", patches}};
        // The address pattern is sent even without news, because repairing a damaged file needs
        // it.
        const JObject noNews{{"Type", UpdateType::NoUpdate}, {"URL", url}};
        const std::string behind = JObject{{"P", news}}.ToString();
        // One reply has an E of 0 and the other has no E, so both must count as success. A text in
        // E is an error.
        const std::string current = JObject{{"E", 0}, {"P", noNews}}.ToString();
        // The handler copies the level and both replies, since it runs after this function has
        // returned.
        Server.Handle("/check", [=](const LoopbackServer::Request& request) {
            const int has = JObject::Parse(request.Fields.at("P"))["patchVersion"].AsInt();
            return LoopbackServer::Reply{has < level ? behind : current};
        });
    }

    // Hands over the notices and leaves the list empty, so each check is compared by itself.
    std::vector<std::string> Check() {
        Updater().CheckUpdate(Server.Url("/check"), {{"udid", "me"}}, &Game);
        RunUntilAnswered();
        return std::exchange(Game.Heard, {});
    }

    LoopbackServer Server;
    Listener Game;
};

TEST_F(UpdateManagerTest, SwitchedOffItSendsNothing) {
    Updater().Init(GameVersion, false);
    EXPECT_THAT(Check(), IsEmpty());
    EXPECT_THAT(Server.Requests(), IsEmpty());
    // Switched off gives -1, which differs from the 0 of a game that has no patches yet.
    EXPECT_EQ(Updater().PatchVersionCode(), -1);
}

TEST_F(UpdateManagerTest, AppliesPatchesAndLaterOnlyWhatChanged) {
    const JObject note = Offer("Texts_!_Note", OverrideFile{"Note.txt", "patched"}.Pack());
    Publish(1, {{"Texts_!_Note", note}, {"old", Offer("old", "a")}, {"grows", Offer("grows", "b")}});
    EXPECT_THAT(Check(), ElementsAre("found 7.5", "finished", "sound", "pass"));
    EXPECT_THAT(Game.Completed, ElementsAre("Texts_!_Note 1/3", "grows 3/3", "old 2/3"));
    EXPECT_EQ(Server.Requests()[0].Fields.at("P"), R"({"version":110,"patchVersion":0,"udid":"me"})");
    // The patch "Texts_!_Note" is found at Texts/Note, so "_!_" in a patch name takes the place of
    // the folder separator.
    EXPECT_EQ(UResources::Load<TextAsset>("Texts/Note")->Text, "patched");

    Updater().Init(GameVersion, true);
    EXPECT_EQ(Updater().PatchVersionCode(), 1);
    // An entry without a digest, such as the one for "old", orders a deletion. The note is
    // unchanged, and "grows" moves to version 2 with new bytes.
    Publish(2, {{"Texts_!_Note", note}, {"old", JObject{{"Size", 9}}}, {"grows", Offer("grows", "c", 2)}});
    // The 5 is the note and "grows" at 2.5 each: the size found includes a file that is already
    // there and leaves out the 9 of the deletion.
    EXPECT_THAT(Check(), ElementsAre("found 5", "finished", "sound", "pass"));
    EXPECT_EQ(Server.Requests("/files/Texts_!_Note-1").size(), 1u);
    EXPECT_FALSE(files::Exists(Downloaded("old")));
    EXPECT_EQ(files::Read(Downloaded("grows")), "c");
}

TEST_F(UpdateManagerTest, AnInterruptedFirstDownloadGoesOnAfterARestart) {
    Publish(1, {{"first", Offer("first", "a")}, {"second", Offer("second", "b")}});
    // Takes the place of the answer set by Offer, so the first file arrives and the second does
    // not.
    Server.Answer("/files/second-1", "", 500);
    EXPECT_THAT(Check(), ElementsAre("found 5", "failed"));

    Updater().Init(GameVersion, true);
    // The level rises only when the whole index is applied. At 0 the game is still behind, so the
    // next check is offered the same patches.
    EXPECT_EQ(Updater().PatchVersionCode(), 0);
    Offer("second", "b");
    EXPECT_THAT(Check(), ElementsAre("found 5", "finished", "sound", "pass"));
    // The first file outlived the restart and is not fetched again, though the size found is 5
    // both times.
    EXPECT_EQ(Server.Requests("/files/first-1").size(), 1u);
}

TEST_F(UpdateManagerTest, AWrongOrUnwritableDownloadFailsAndReplacesNothing) {
    WriteDownload("file", "good");
    Publish(1, {{"file", Offer("file", "announced")}});
    // The entry still has the digest of "announced", so these bytes arrive in full and are then
    // refused.
    Server.Answer("/files/file-1", "tampered");
    EXPECT_THAT(Check(), ElementsAre("found 2.5", "failed"));
    EXPECT_EQ(files::Read(Downloaded("file")), "good");

    // The next file has the right digest and can fail only when it is written.
    const ReadOnlyFolder readOnly(ResManager::FullDownloadDir());
    Publish(1, {{"blocked", Offer("blocked", "a")}});
    EXPECT_THAT(Check(), ElementsAre("found 2.5", "failed"));
    EXPECT_EQ(Updater().PatchVersionCode(), 0);
}

// Nearly a megabyte of delete orders, around one download: the index is read, applied and written once for
// each run of deletions, not once for each patch.
TEST_F(UpdateManagerTest, AppliesTheLargestIndexAndRecordsItWhole) {
    // An entry such as "gone00007":{} takes 15 bytes with its comma, which makes 1,035,000 bytes
    // for all of them.
    constexpr int Deletions = 69'000;
    WriteDownload("gone00007", "old");
    JObject patches;
    for (int i = 0; i < Deletions; ++i) {
        // Placed halfway, so that one run of deletions comes before the download and another after
        // it.
        if (i == Deletions / 2) patches.Add("kept", Offer("kept", "a"));
        patches.Add(fmt::format("gone{:05}", i), JObject());
    }
    Publish(1, patches);
    EXPECT_THAT(Check(), ElementsAre("found 2.5", "finished", "sound", "pass"));
    // A deletion counts as completed even where there was no such file: just one of the 69,000
    // names existed.
    EXPECT_EQ(Game.Completed.size(), Deletions + 1);
    EXPECT_FALSE(files::Exists(Downloaded("gone00007")));
    EXPECT_EQ(files::Read(Downloaded("kept")), "a");

    Updater().Init(GameVersion, true);
    EXPECT_EQ(Updater().PatchVersionCode(), 1);
    // The recorded level is current, so nothing is found, but the files are still verified before
    // the game may pass.
    EXPECT_THAT(Check(), ElementsAre("sound", "pass"));
    EXPECT_EQ(Server.Requests("/files/kept-1").size(), 1u);
}

TEST_F(UpdateManagerTest, RefusesNamesThatReachBeyondThePatchFiles) {
    files::Replace(DataFolder / "SaveData", "progress");
    // These climb out of the folder, name an absolute path, name a folder instead of a file, hit
    // the manager's own index, or hold a backslash or a zero byte. The length 3 keeps the zero
    // byte from ending the last name early.
    const std::string names[] = {"../SaveData", DataFolder / "SaveData", "",     ".",
                                 "..",          ".patchIndex",           "a\\b", {"a\0b", 3}};
    for (const std::string& name : names) {
        // Each name is tried as a download and as a deletion, since either could reach the wrong
        // file.
        for (const JObject& patch : {Offer(name, "attack"), JObject()}) {
            Publish(1, {{name, patch}});
            // The size is left open, because an empty entry states none.
            EXPECT_THAT(Check(), ElementsAre(testing::StartsWith("found"), "failed")) << name;
        }
    }
    EXPECT_EQ(files::Read(DataFolder / "SaveData"), "progress");
    // All requests were checks, so a bad name is refused before anything is fetched for it.
    EXPECT_EQ(Server.Requests().size(), Server.Requests("/check").size());
}

TEST_F(UpdateManagerTest, RepairsADamagedPatchAndKeepsTheLevel) {
    Publish(4, {{"file", Offer("file", "good")}});
    Check();
    WriteDownload("file", "rotten");
    // The level is current, yet verification finds the wrong digest and offers the file again. The
    // offer is heard before "unsound", and the download ends after it.
    EXPECT_THAT(Check(), ElementsAre("found 2.5", "unsound", "finished", "sound", "pass"));
    EXPECT_EQ(files::Read(Downloaded("file")), "good");
    EXPECT_EQ(Updater().PatchVersionCode(), 4);

    files::Remove(Downloaded("file"));
    // This reply has no address to fetch from, so the repair fails even before "unsound" is heard.
    Server.Answer("/check", R"({"P": {"Type": 0}})");
    EXPECT_THAT(Check(), ElementsAre("found 2.5", "failed", "unsound"));
}

TEST_F(UpdateManagerTest, DiscardsThePatchesOfAnotherVersionOrADamagedIndex) {
    const std::function<void()> spoilers[] = {
        [] { PatchIndex{.Version = GameVersion - 1, .PatchVersion = 3}.WriteToFile(); },
        [] { files::Replace(Downloaded(".patchIndex"), "junk"); },
        [] { files::Replace(Downloaded(".patchIndex"), ""); },
    };
    for (const auto& spoil : spoilers) {
        // Written anew in each round, because the Init of the round before has emptied the folder.
        WriteDownload("file", "stale");
        spoil();
        Updater().Init(GameVersion, true);
        // The index goes as well as the files, for without a valid one nothing tells which level
        // they belong to.
        EXPECT_THAT(files::List(ResManager::FullDownloadDir()), IsEmpty());
        EXPECT_EQ(Updater().PatchVersionCode(), 0);
    }
}

// Patches behind a link in the place of the download folder lie outside the data folder, and are not the
// game's to delete or to write over.
TEST_F(UpdateManagerTest, LeavesPatchesBehindALinkAsTheyWere) {
    const TempFolder outside;
    WriteDownload("file", "stale");
    PatchIndex{.Version = GameVersion - 1, .PatchVersion = 3}.WriteToFile();
    std::filesystem::rename(ResManager::FullDownloadDir(), outside / "patches");
    std::filesystem::create_symlink(outside / "patches", ResManager::FullDownloadDir());
    // Taken before Init, so that both the discarding and the later download are compared with it.
    const auto kept = ListingOf(outside.Path());

    Updater().Init(GameVersion, true);
    EXPECT_EQ(Updater().PatchVersionCode(), 0);
    Publish(1, {{"file", Offer("file", "fresh")}});
    EXPECT_THAT(Check(), ElementsAre("found 2.5", "finished", "sound", "pass"));
    EXPECT_EQ(ListingOf(outside.Path()), kept);
    // The new file is readable while the listing outside is unchanged, so the link was replaced by
    // a real folder and not followed.
    EXPECT_TRUE(IsOwnFile(DataFolder.Path(), "Update/file"));
    EXPECT_EQ(files::Read(Downloaded("file")), "fresh");
}

TEST_F(UpdateManagerTest, ReportsAFailedCheck) {
    // Nothing is served at /check yet, hence the 404.
    EXPECT_THAT(Check(), ElementsAre("error HTTP status 404"));
    Server.Answer("/check", R"({"E": "closed"})");
    EXPECT_THAT(Check(), ElementsAre("error closed"));
    Server.Answer("/check", "<html>");
    EXPECT_THAT(Check(), ElementsAre(testing::StartsWith("error")));
    // An unknown Type ends the check without any notice, not even "pass".
    Server.Answer("/check", R"({"P": {"Type": 9}})");
    EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(UpdateManagerTest, OpensOnlyAWebAddressForAFullPackage) {
    std::vector<std::string> opened;
    device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Server.Answer("/check", R"({"P": {"Type": 1, "Info": "new", "URL": "https://example.invalid/game"}})");
    EXPECT_THAT(Check(), ElementsAre("package new"));
    Server.Answer("/check", R"({"P": {"Type": 1, "Info": "new", "URL": "file:///bin/sh"}})");
    // The listener accepts inside the package notice, so the refusal of the address is heard after
    // it.
    EXPECT_THAT(Check(), ElementsAre("package new", testing::StartsWith("error")));
    EXPECT_THAT(opened, ElementsAre("https://example.invalid/game"));
    // The opener refers to the local vector, so it must be taken out before the vector is gone.
    device::SetUrlOpener(nullptr);
}

TEST_F(UpdateManagerTest, AListenerMayGoBeforeTheReply) {
    Publish(1, {{"file", Offer("file", "a")}});
    // The temporary pointer deletes the listener at the end of this statement, before the reply is
    // handled.
    Updater().CheckUpdate(Server.Url("/check"), JObject(), std::make_unique<Listener>().get());
    RunUntilAnswered();
    // The check is the one request: with no listener left to accept the patch, its file is not
    // fetched.
    EXPECT_EQ(Server.Requests().size(), 1u);
}

}  // namespace
}  // namespace tallygrid
