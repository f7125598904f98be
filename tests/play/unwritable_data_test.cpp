/*
 * Plays levels while the data folder cannot be written, once for each obstacle listed at the end.
 * An obstacle is an object made by Raise, and the inner block of a test holds it for as long as
 * writing is to fail. Both tests win a level beforehand, so that a good save exists to be compared
 * byte for byte. After the block they check that what was won meanwhile reaches the disk.
 */
#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>

#include "engine/platform/files.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "play/puzzle_fixture.h"
#include "support/read_only_folder.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::HasSubstr;

// No file of this process grows past a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // A write past the limit raises SIGXFSZ, which by default ends the process. Once the
        // signal is ignored, the write returns an error that the game can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops. An unprivileged process cannot raise its hard limit again, so
        // lowering that one would keep the destructor from restoring the old state.
        const rlimit tight{.rlim_cur = 16, .rlim_max = _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }
    // A copy would lift the limit when it is destroyed, while the first object still counts on it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
};

struct Obstacle {
    const char* Name;
    // A shared_ptr<void> keeps the deleter of the type it was made from, so unrelated obstacles
    // fit one signature and still run their own destructors.
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> Raise;
};

class UnwritableData : public PuzzleFixture, public testing::WithParamInterface<Obstacle> {
protected:
    void WinLevel(int id) {
        OpenLevel(id);
        WinOpenLevel();
    }
    void WinOpenLevel() {
        SolveLevel();
        ContinueHome();
        Wait(1);
    }
    std::string UnsavedNotice() const {
        return LocalizedUtil::T(LString::UI_SAVE_UNWRITABLE, DataFolder.Path().string());
    }

    static bool IsRewarded(const JObject& save, int id) {
        const JObject levels = save["ModGame"].OptObject()["LevelInfo"].OptObject();
        return levels[std::to_string(id)].OptObject()["isRewarded"].OptBool();
    }
};

TEST_P(UnwritableData, TellsOfTheFailureAndKeepsTheOldSave) {
    LaunchAtHome();
    const int first = LevelOfSide(5);
    const int second = first + 1;
    WinLevel(first);
    const std::string kept = files::Read(DataFolder / "SaveData");
    ASSERT_TRUE(IsRewarded(SaveFile(), first));

    {
        // The obstacle needs a name: an unnamed result would be destroyed at the end of this
        // statement, before the level is opened.
        const std::shared_ptr<void> obstacle = GetParam().Raise(DataFolder.Path());
        OpenLevel(second);
        // The notice is due as soon as the level opens, before anything is won.
        EXPECT_TRUE(IsTextShown(UnsavedNotice()));
        WinOpenLevel();
        EXPECT_THAT(Game().TakeLog().Errors, Contains(HasSubstr("The game was not saved")));
        EXPECT_EQ(files::Read(DataFolder / "SaveData"), kept);
        EXPECT_THAT(Screens(), Contains("UI/TopPanel"));
    }
    EXPECT_THAT(files::List(DataFolder.Path()), Contains(DataFolder / "SaveData"));
    EXPECT_FALSE(files::Exists(DataFolder / "SaveData.partial"));

    // Once there is room again, what was won meanwhile is written with the next save.
    Restart();
    EXPECT_TRUE(IsRewarded(SaveFile(), second));
}

// A save read only in part is written again only once the save as it was has been copied aside. While that
// cannot be done the player is told that nothing is saved, and each save tries the copy again.
TEST_P(UnwritableData, SavesAgainOnceADamagedSaveCanBeKept) {
    LaunchAtHome();
    const int first = LevelOfSide(5);
    WinLevel(first);
    Game().Quit();
    JObject damaged = SaveFile();
    // The text stays valid JSON and just this value has a shape that cannot be read, so the rest,
    // such as the level won above, still loads.
    damaged["ModPlayer"]["IsVip"] = JArray();
    const std::string bytes = damaged.ToString();
    files::Replace(DataFolder / "SaveData", bytes);

    {
        const std::shared_ptr<void> obstacle = GetParam().Raise(DataFolder.Path());
        Restart();
        EXPECT_THAT(Game().TakeLog().Errors, Contains(HasSubstr("no copy can be kept")));
        EXPECT_TRUE(IsTextShown(UnsavedNotice()));
        WinLevel(first + 1);
        EXPECT_THAT(Game().TakeLog().Errors, Contains(HasSubstr("The game was not saved")));
        EXPECT_EQ(files::Read(DataFolder / "SaveData"), bytes);
        EXPECT_FALSE(files::Exists(DataFolder / "SaveData.damaged-1"));
    }

    // Opening a level is enough to bring about the copy that failed before; no win is needed.
    OpenLevel(first + 2);
    EXPECT_THAT(Game().TakeLog().Errors, Contains(HasSubstr("kept as")));
    EXPECT_EQ(files::Read(DataFolder / "SaveData.damaged-1"), bytes);
    EXPECT_TRUE(IsTextShown(LocalizedUtil::T(LString::UI_SAVE_PART_UNREADABLE, DataFolder.Path().string(),
                                             "SaveData.damaged-1")));
    WinOpenLevel();
    Game().Quit();
    // The level after the first was won while nothing could be written, so it was held in memory
    // until this later save.
    EXPECT_TRUE(IsRewarded(SaveFile(), first) && IsRewarded(SaveFile(), first + 1));
    EXPECT_TRUE(IsRewarded(SaveFile(), first + 2));
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    In, UnwritableData,
    testing::Values(Obstacle{"AFullDisk",
                             [](const std::filesystem::path&) { return std::make_shared<FullDisk>(); }},
                    Obstacle{"AReadOnlyFolder",
                             [](const std::filesystem::path& folder) {
                                 return std::make_shared<ReadOnlyFolder>(folder);
                             }}),
    [](const testing::TestParamInfo<Obstacle>& obstacle) { return obstacle.param.Name; });

}  // namespace
}  // namespace tallygrid
