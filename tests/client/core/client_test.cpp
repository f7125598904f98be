/*
 * Follows the client through start-up, saving and its end, with a small counting module on either
 * side of the service modules. Save only asks for a write, which happens in the course of a frame,
 * or at once when the game pauses, quits or shuts down. Tests therefore change a value after the
 * request and look at the file before and after the frames. The later tests damage or block the
 * save file and check that what it held is not lost.
 */
#include "client/core/client.h"

#include <climits>

#include <gmock/gmock.h>

#include "app/modules.h"
#include "client/core/cache_file.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "framework/localization/l_string.h"
#include "support/client_fixture.h"
#include "support/read_only_folder.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by both counters, and emptied by the fixture's constructor so that no test sees the steps
// of another.
std::vector<std::string> steps;

// Saves a number, and notes what the client does with it.
template <char Name>
class Counter : public BaseModule {
public:
    void Init(const JsonLiteDB&, const JObject& json, Action cb) override {
        Note("init");
        Value = json[ToJsonKey()].OptObject()["Value"].OptInt();
        // Asks for a save in the middle of start-up, which must not lead to a write.
        Client::Ins->Save();
        // Start-up goes on inside this call, so "returned" is noted only after whatever could
        // follow without waiting.
        cb();
        Note("returned");
    }
    void Ready() override { Note("ready"); }
    void Destroy() override { Note("destroy"); }
    std::string ToJsonKey() override { return {Name}; }
    JObject ToJsonValue() override { return {{"Value", Value}}; }

    int Value = 0;

private:
    // The parentheses matter: a char added to a literal would move the pointer instead of joining
    // texts.
    static void Note(const std::string& step) { steps.push_back(Name + (" " + step)); }
};

// Hears of a pause after the client does, as the progress module does.
class SavesOnLeaving : public Component {
    void OnApplicationPause(bool) override { Client::Ins->Save(); }
    void OnApplicationQuit() override { Client::Ins->Save(); }
};

class ClientTest : public ClientFixture {
protected:
    ClientTest() {
        steps.clear();
        // Runs for each client that is started, so after a relaunch A and B point to the new
        // modules.
        Modules = [this](Client& client) {
            client.AddModule(A);
            AddServiceModules(client);
            client.AddModule(B);
        };
    }

    int SavedValue() const { return ReadSave().Get("A.Value").AsInt(); }
    auto WriteCount() const { return std::ranges::count(Log.Infos, "[Save Data]"); }

    Counter<'A'>* A = nullptr;
    Counter<'B'>* B = nullptr;
};

TEST_F(ClientTest, StartUpWaitsForTheHostAndSavesNothingMeanwhile) {
    Host->Return(HostFunction::Init, nullptr);
    StartClient();
    EXPECT_FALSE(Client::IsInited());
    // B has not begun, because the service modules between the two are waiting for the host's
    // answer.
    EXPECT_THAT(steps, ElementsAre("A init", "A returned"));

    steps.clear();
    Host->Reply(HostFunction::Init, 0, "{}");
    RunFrames(2);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_FALSE(ReadSave());

    QuitGame();
    EXPECT_FALSE(Client::Ins);
    // "B returned" follows both "ready" steps, since the last module's callback completes start-up
    // before it returns.
    EXPECT_THAT(steps, ElementsAre("B init", "A ready", "B ready", "B returned", "A destroy", "B destroy"));
}

TEST_F(ClientTest, AModuleThatFailsStopsStartUp) {
    Host->Unserved = {HostFunction::CleanNotification};
    StartClient();
    EXPECT_FALSE(Client::IsInited());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NativeFunc cleanNotification not found")));
}

TEST_F(ClientTest, AllModulesOfTheGameStartAndAreSavedInOrder) {
    Modules = AddGameModules;
    StartClient().Save();
    RunFrames();
    EXPECT_THAT(ReadSave().Keys(),
                ElementsAre("ModAnalytcs", "ModGame", "ModDailySign", "ModBag", "ModPlayer", "ModTask"));
}

TEST_F(ClientTest, RequestsOfOneFrameAreWrittenOnceWithTheStateAtItsEnd) {
    Client& client = StartClient();
    client.Save();
    client.Save();
    // Changed after both requests; the relaunch finds 7, so the state is taken when the file is
    // written.
    A->Value = 7;
    EXPECT_FALSE(ReadSave());
    RunFrames(3);
    EXPECT_EQ(WriteCount(), 1);

    Relaunch();
    EXPECT_EQ(A->Value, 7);
}

TEST_F(ClientTest, PauseQuitAndDestructionDoNotWaitForAFrame) {
    const std::function<void()> endings[] = {[] { engine::SetPaused(true); }, engine::Quit, engine::Shutdown};
    int value = 0;
    for (const auto& ending : endings) {
        Relaunch().Save();
        // A new number each time, so that the file left by the ending before cannot pass for this
        // one.
        A->Value = ++value;
        ending();
        EXPECT_EQ(SavedValue(), value);
    }
}

TEST_F(ClientTest, ARequestMadeOnPauseOrQuitIsWrittenWithoutAFrame) {
    StartClient().Object().AddComponent<SavesOnLeaving>();
    A->Value = 1;
    engine::SetPaused(true);
    EXPECT_EQ(SavedValue(), 1);
    // Both the client and the component react to the pause, yet only one write comes of it.
    EXPECT_EQ(WriteCount(), 1);

    engine::SetPaused(false);
    RunFrames();
    A->Value = 2;
    QuitGame();
    EXPECT_EQ(SavedValue(), 2);
}

// Frames go on behind a video.
TEST_F(ClientTest, APausedGameIsNotSavedInTheMiddleOfAnOperation) {
    Client& client = StartClient();
    engine::SetPaused(true);
    client.Save();
    // The request came after the pause had been dealt with, so it waits for a frame; a write at
    // once would miss the 7 set below.
    EXPECT_FALSE(ReadSave());
    A->Value = 7;
    RunFrames();
    EXPECT_EQ(SavedValue(), 7);
}

TEST_F(ClientTest, ClearDataCancelsThePendingSaveAndAllLaterOnes) {
    Client& client = StartClient();
    client.Save();
    client.ClearData();
    RunFrames();
    client.Save();
    QuitGame();
    // Neither the request before the clearing, nor the one after it, nor quitting has written
    // anything.
    EXPECT_EQ(ReadSave().ToString(), "{}");
}

TEST_F(ClientTest, AnUnusableSaveIsSetAsideAndNeverOverwritten) {
    // An object that is cut off, an empty file, and sound JSON that is not an object.
    const std::vector<std::string> damaged{R"({"A":{"Value":5)", "", "[1]"};
    for (const std::string& text : damaged) {
        WriteSave(text);
        StartClient().Save();
        QuitGame();
        EXPECT_EQ(SavedValue(), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SaveData.damaged-")));
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        // Each damaged save gets the next free number, so the earlier ones stay as they were.
        EXPECT_EQ(CacheFile::Read(fmt::format("SaveData.damaged-{}", i + 1)), damaged[i]);
    }
}

TEST_F(ClientTest, ASaveThatCannotBeReadIsSetAside) {
    // Puts a folder where the save file belongs, so that it exists but cannot be read as a file.
    files::Replace(DataFolder / "SaveData/inside", "kept");
    StartClient().Save();
    RunFrames();
    EXPECT_EQ(SavedValue(), 0);
    EXPECT_EQ(CacheFile::Read("SaveData.damaged-1/inside"), "kept");
    Log.Errors.clear();
}

TEST_F(ClientTest, ASaveThatCannotBeSetAsideIsNotWrittenOver) {
    // In a folder so deep that a save could be written, but the name for setting one aside is too long.
    std::string folder = DataFolder / "x";
    // The longer name has 19 characters. With a PATH_MAX of 4096 the folder gets 4077, which makes
    // 4096 together and leaves no room for the closing null; "/SaveData" ends at 4086 and fits.
    const size_t length = PATH_MAX - std::string_view("/SaveData.damaged-1").size();
    // A slash at every multiple of 200 keeps each folder name under the usual limit of 255
    // characters, and the second condition keeps a slash from coming last.
    while (folder.size() < length)
        folder += folder.size() % 200 == 0 && folder.size() + 1 < length ? '/' : 'x';
    device::SetDataFolder(folder);
    ASSERT_TRUE(CacheFile::Save("SaveData", "damaged"));

    SaveFile file;
    SaveDamage damage;
    EXPECT_EQ(file.Read(damage).Count(), 0);
    // Having failed to move the damaged file away, the same SaveFile refuses to write over it.
    EXPECT_THROW(file.Write(JObject()), FileError);
    EXPECT_EQ(CacheFile::Read("SaveData"), "damaged");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be set aside")));
}

TEST_F(ClientTest, AFailedWriteIsReportedAndLeavesTheOldSave) {
    WriteSave(R"({"A":{"Value":5}})");
    Client& client = StartClient();
    // Made only after the client has started, so that start-up itself can still write to the
    // folder.
    const ReadOnlyFolder readOnly(DataFolder.Path());
    A->Value = 6;
    client.Save();
    RunFrames();
    EXPECT_EQ(SavedValue(), 5);
    EXPECT_EQ(WriteCount(), 0);
    // The failure also stays with the client, where other code can ask for it.
    EXPECT_TRUE(client.Exception());
    // The player is told too, in a text that this test has not loaded.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved"), HasSubstr(LString::UI_SAVE_UNWRITABLE)));
}

TEST_F(ClientTest, CacheFilesAreMadeWithTheirFoldersAndCleared) {
    EXPECT_TRUE(CacheFile::Save("a/b/c", "text"));
    // Without the second argument set, a folder that still has something in it is left alone.
    EXPECT_FALSE(CacheFile::DeleteDir("a", false));
    EXPECT_EQ(CacheFile::Read("a/b/c"), "text");
    EXPECT_TRUE(CacheFile::DeleteDir("a/b", true));
    EXPECT_FALSE(CacheFile::Read("a/b/c"));

    CacheFile::Clear();
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder.Path()));
}

}  // namespace
}  // namespace tallygrid
