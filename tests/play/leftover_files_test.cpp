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
    const int level = LevelOfSide(5);
    OpenLevel(level);
    TapCell({2, 3});
    Wait(6);
    Game().Quit();
    if (*leftover.KeptAs) {
        const std::filesystem::path kept = DataFolder / leftover.KeptAs;
        EXPECT_THAT(Game().TakeLog().Errors, Contains(HasSubstr("kept as " + kept.string())));
        EXPECT_EQ(files::Read(std::filesystem::is_directory(kept) ? kept / "file" : kept), "mine");
    }
    EXPECT_EQ(ListingOf(Outside.Path()), outside);
    EXPECT_TRUE(IsOwnFile(DataFolder.Path(), leftover.Written));
    EXPECT_TRUE(IsOwnFile(DataFolder.Path(), "SaveData"));
    // Filled, whether or not the level made it a cell that eases it.
    const int cell = SaveFile()["ModGame"]["LevelInfo"][std::to_string(level)]["BlockState"][2][3].AsInt();
    EXPECT_EQ(static_cast<BlockType>(cell & ~static_cast<int>(BlockType::ReduceDiffX_Empty)),
              BlockType::Black);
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

}  // namespace
}  // namespace tallygrid
