#include "engine/platform/files.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "play/play_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Damage {
    const char* Name;
    // Beside a save of a player at home.
    const char* File;
    const char* Bytes;
    // What the first error says, and the screen on top afterwards.
    const char* Error;
    const char* Screen;
    // Where the bytes are kept afterwards.
    const char* KeptAs;
    // What the player is told, if anything.
    const char* Notice;
};

class DamagedFile : public PlayFixture, public testing::WithParamInterface<Damage> {};

// The game goes on from what it can read, tells of the rest, and keeps a save that it could not read.
TEST_P(DamagedFile, IsNamedAndTheGameGoesOn) {
    const Damage& damage = GetParam();
    LaunchAtHome();
    Game().Quit();
    files::Replace(DataFolder / damage.File, damage.Bytes);

    Restart();
    const std::filesystem::path copy = DataFolder / damage.KeptAs;
    const std::vector<std::string> errors = Game().TakeLog().Errors;
    EXPECT_THAT(errors, Contains(HasSubstr(damage.Error)));
    EXPECT_THAT(errors, Contains(HasSubstr(copy.string())));
    EXPECT_EQ(Screens().back(), damage.Screen);
    const std::string notice =
        *damage.Notice ? LocalizedUtil::T(damage.Notice, DataFolder.Path().string(), damage.KeptAs) : "";
    EXPECT_TRUE(notice.empty() || IsTextShown(notice));
    EXPECT_EQ(files::Read(copy), damage.Bytes);

    Restart();
    EXPECT_EQ(Screens().back(), damage.Screen);
    EXPECT_TRUE(notice.empty() || !IsTextShown(notice));
}

INSTANTIATE_TEST_SUITE_P(
    Of, DamagedFile,
    testing::Values(Damage{"TheSave", "SaveData", R"({"ModGame":{"GuideState":2,"LevelInfo":{"1":)",
                           "was set aside as", "UI/GameGuideBoard", "SaveData.damaged-1",
                           LString::UI_SAVE_UNREADABLE},
                    Damage{"ThePreferences", "Preferences", "\xFF\x01junk\nX_ALIVE",
                           "damaged lines were skipped", "UI/TopPanel", "Preferences.damaged-1", ""}),
    [](const testing::TestParamInfo<Damage>& damage) { return damage.param.Name; });

}  // namespace
}  // namespace tallygrid
