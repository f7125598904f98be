#include <sys/stat.h>

#include "engine/platform/files.h"
#include "play/puzzle_fixture.h"
#include "support/folder_listing.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::HasSubstr;

// What a killed run, another program or a hand has left in the data folder, where the game writes.
struct Leftover {
    const char* Name;
    // Below the data folder.
    const char* Path;
    // What a link there leads to in the folder outside, which holds "file" and "folder/file". Empty for a
    // file that holds "mine", which makes a folder of what lies on the way to it.
    const char* Target;
    // What the game then writes, below the data folder.
    const char* Written;
    // Where a leftover that is no link is kept, as the log says, with what it held; empty for a link.
    const char* KeptAs;
};

class LeftoverInTheDataFolder : public PuzzleFixture, public testing::WithParamInterface<Leftover> {
protected:
    TempFolder Outside;

    // Fills a cell of a level of 5, and leaves; the save then holds it.
    void PlayAMoveAndQuit() {
        const int level = LevelOfSide(5);
        OpenLevel(level);
        TapCell({2, 3});
        Wait(6);
        Game().Quit();
        // Filled, whether or not the level made it a cell that eases it.
        const int cell =
            SaveFile()["ModGame"]["LevelInfo"][std::to_string(level)]["BlockState"][2][3].AsInt();
        EXPECT_EQ(static_cast<BlockType>(cell & ~static_cast<int>(BlockType::ReduceDiffX_Empty)),
                  BlockType::Black);
    }
};

// A returning player plays a move and leaves. The leftover is replaced, and the game writes files of its own
// without touching anything outside its folder.
TEST_P(LeftoverInTheDataFolder, IsReplacedAndNeverWrittenThrough) {
    const Leftover& leftover = GetParam();
    LaunchAtHome();
    Game().Quit();
    files::Replace(Outside / "file", "outside");
    files::Replace(Outside / "folder/file", "outside");
    std::filesystem::remove_all(DataFolder / *std::filesystem::path(leftover.Path).begin());
    if (*leftover.Target) {
        std::filesystem::create_directories((DataFolder / leftover.Path).parent_path());
        std::filesystem::create_symlink(Outside / leftover.Target, DataFolder / leftover.Path);
    } else {
        files::Replace(DataFolder / leftover.Path, "mine");
    }
    const auto outside = ListingOf(Outside.Path());

    Restart();
    PlayAMoveAndQuit();
    if (*leftover.KeptAs) {
        const std::filesystem::path kept = DataFolder / leftover.KeptAs;
        EXPECT_THAT(Game().TakeLog().Errors, Contains(HasSubstr("kept as " + kept.string())));
        EXPECT_EQ(files::Read(std::filesystem::is_directory(kept) ? kept / "file" : kept), "mine");
    }
    EXPECT_EQ(ListingOf(Outside.Path()), outside);
    EXPECT_TRUE(IsOwnFile(DataFolder.Path(), leftover.Written));
    EXPECT_TRUE(IsOwnFile(DataFolder.Path(), "SaveData"));
}

INSTANTIATE_TEST_SUITE_P(
    Of, LeftoverInTheDataFolder,
    testing::Values(
        Leftover{"ASaveDraftLinkedToAFile", "SaveData.partial", "file", "SaveData", ""},
        Leftover{"ASaveDraftLinkedToAFolder", "SaveData.partial", "folder", "SaveData", ""},
        Leftover{"ADanglingSaveDraft", "SaveData.partial", "missing", "SaveData", ""},
        Leftover{"AFolderWhereTheSaveDraftGoes", "SaveData.partial/file", "", "SaveData",
                 "SaveData.partial.damaged-1"},
        Leftover{"APreferencesDraftLinkedToAFile", "Preferences.partial", "file", "Preferences", ""},
        Leftover{"AServiceFolderLinkedAway", "tarvo", "folder", "tarvo/session", ""},
        Leftover{"ADanglingServiceFolder", "tarvo", "missing", "tarvo/session", ""},
        Leftover{"AFileWhereTheServiceFolderGoes", "tarvo", "", "tarvo/session", "tarvo.damaged-1"}),
    [](const testing::TestParamInfo<Leftover>& leftover) { return leftover.param.Name; });

using FifoInTheDataFolder = LeftoverInTheDataFolder;

// A FIFO where the game reads would hold it up until something wrote to it. It is kept aside, and the game
// starts, plays and saves. A FIFO in the place of the save holds no progress, so there the player starts
// anew.
TEST_P(FifoInTheDataFolder, IsKeptAsideAndTheGameStartsAndSaves) {
    const std::filesystem::path fifo = DataFolder / GetParam().Path;
    LaunchAtHome();
    Game().Quit();
    std::filesystem::remove(fifo);
    std::filesystem::create_directories(fifo.parent_path());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    Restart();
    const std::filesystem::path kept = DataFolder / GetParam().KeptAs;
    EXPECT_THAT(Game().TakeLog().Errors, Contains(HasSubstr("kept as " + kept.string())));
    if (fifo.filename() == "SaveData") {
        Game().Quit();
        EXPECT_TRUE(SaveFile()["ModGame"].IsObject());
    } else {
        PlayAMoveAndQuit();
    }
    EXPECT_TRUE(std::filesystem::is_fifo(kept));
    EXPECT_TRUE(IsOwnFile(DataFolder.Path(), "SaveData"));
}

INSTANTIATE_TEST_SUITE_P(
    Of, FifoInTheDataFolder,
    testing::Values(Leftover{"AtTheSave", "SaveData", "", "", "SaveData.damaged-1"},
                    Leftover{"AtThePreferences", "Preferences", "", "", "Preferences.damaged-1"},
                    Leftover{"AtTheServiceSession", "tarvo/session", "", "", "tarvo/session.damaged-1"}),
    [](const testing::TestParamInfo<Leftover>& leftover) { return leftover.param.Name; });

}  // namespace
}  // namespace tallygrid
