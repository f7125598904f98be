#include "engine/platform/files.h"
#include "play/play_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Damage {
    const char* Name;
    // Beside a save of a player at home.
    const char* File;
    const char* Bytes;
    // What the one error says, and the screen on top afterwards.
    const char* Error;
    const char* Screen;
    // Where the bytes are kept afterwards, if anywhere.
    const char* KeptAs;
};

class DamagedFile : public PlayFixture, public testing::WithParamInterface<Damage> {};

// The game goes on from what it can read, tells of the rest, and keeps a save that it could not read.
TEST_P(DamagedFile, IsNamedAndTheGameGoesOn) {
    const Damage& damage = GetParam();
    LaunchAtHome();
    Game().Quit();
    files::Replace(DataFolder / damage.File, damage.Bytes);

    Restart();
    EXPECT_THAT(Game().TakeLog().Errors, ElementsAre(HasSubstr(damage.Error)));
    EXPECT_EQ(Screens().back(), damage.Screen);
    if (*damage.KeptAs) {
        EXPECT_EQ(files::Read(DataFolder / damage.KeptAs), damage.Bytes);
    }

    Restart();
    EXPECT_EQ(Screens().back(), damage.Screen);
}

INSTANTIATE_TEST_SUITE_P(
    Of, DamagedFile,
    testing::Values(Damage{"TheSave", "SaveData", R"({"ModGame":{"GuideState":2,"LevelInfo":{"1":)",
                           "was set aside as", "UI/GameGuideBoard", "SaveData.damaged-1"},
                    Damage{"ThePreferences", "Preferences", "\xFF\x01junk\nX_ALIVE",
                           "damaged lines were skipped", "UI/TopPanel", ""}),
    [](const testing::TestParamInfo<Damage>& damage) { return damage.param.Name; });

}  // namespace
}  // namespace tallygrid
