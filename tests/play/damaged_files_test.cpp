#include "engine/platform/files.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "play/play_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A start from a file that could not be read, or only in part.
class KeptAside : public PlayFixture {
protected:
    // The error names what was wrong and where the file as it was now lies, which holds `bytes`; and when
    // `noticeKey` names one, the player is told where. Gives what the player was told.
    std::string ExpectKeptAside(std::string_view error, const std::string& keptAs, const std::string& bytes,
                                const char* noticeKey) {
        const std::filesystem::path copy = DataFolder / keptAs;
        const std::vector<std::string> errors = Game().TakeLog().Errors;
        EXPECT_THAT(errors, Contains(HasSubstr(error)));
        EXPECT_THAT(errors, Contains(HasSubstr("as " + copy.string())));
        EXPECT_EQ(files::Read(copy), bytes);
        if (!*noticeKey) return "";
        const std::string notice = LocalizedUtil::T(noticeKey, DataFolder.Path().string(), keptAs);
        EXPECT_TRUE(IsTextShown(notice)) << notice;
        return notice;
    }
};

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

class DamagedFile : public KeptAside, public testing::WithParamInterface<Damage> {};

// The game goes on from what it can read, tells of the rest, and keeps a save that it could not read.
TEST_P(DamagedFile, IsNamedAndTheGameGoesOn) {
    const Damage& damage = GetParam();
    LaunchAtHome();
    Game().Quit();
    files::Replace(DataFolder / damage.File, damage.Bytes);

    Restart();
    EXPECT_EQ(Screens().back(), damage.Screen);
    const std::string notice = ExpectKeptAside(damage.Error, damage.KeptAs, damage.Bytes, damage.Notice);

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

struct DamagedMember {
    const char* Name;
    // The module's member, and the member below it that is spoilt; none for the whole part.
    const char* Module;
    const char* Member;
    const char* Value;
    // Where the error says that the save cannot be read.
    const char* Place;
};

class DamagedSave : public KeptAside, public testing::WithParamInterface<DamagedMember> {};

// A returning player with a fortune, whose save was written by the game.
JObject ReturningPlayerSave() {
    return JObject::Parse(R"({"ModBag": {"1": {"Amount": 1000290}, "2": {"Amount": 40}, "3": {"Amount": 511}},
        "ModGame": {"LevelInfo": {"1": {"LevelName": "level_1", "isCompleted": true}}},
        "ModPlayer": {"IsVip": true, "Strength": {"Value": 40, "RestoreStart": 0}}})");
}

// The member takes its default and is named in the log; everything else of the save is kept, the save as
// it was lies beside it, and the player is told where.
TEST_P(DamagedSave, LosesOnlyTheDamagedMember) {
    const DamagedMember& damage = GetParam();
    LaunchAtHome(ReturningPlayerSave());
    Game().Quit();
    const JObject clean = SaveFile();
    JObject damaged = JObject::Parse(clean.ToString());
    const JToken value = JToken::Parse(fmt::format("[{}]", damage.Value))[0];
    if (*damage.Member) {
        damaged[damage.Module][damage.Member] = value;
    } else {
        damaged[damage.Module] = value;
    }
    const std::string bytes = damaged.ToString();
    files::Replace(DataFolder / "SaveData", bytes);

    Restart();
    EXPECT_EQ(Screens().back(), "UI/TopPanel");
    ExpectKeptAside(damage.Place, "SaveData.damaged-1", bytes, LString::UI_SAVE_PART_UNREADABLE);
    Shot(std::string("damaged-") + damage.Name);

    Game().Quit();
    const JObject after = SaveFile();
    for (const char* module : {"ModGame", "ModBag", "ModPlayer", "ModDailySign", "ModTask"}) {
        if (std::string_view(module) == damage.Module && !*damage.Member) continue;
        for (const auto& [name, member] : clean[module].AsObject().Members()) {
            if (std::string_view(module) == damage.Module && name == damage.Member) continue;
            EXPECT_EQ(after[module][name].ToString(), member.ToString()) << module << "." << name;
        }
    }

    Restart();
    EXPECT_TRUE(Game().TakeLog().Errors.empty());
    EXPECT_FALSE(files::Exists(DataFolder / "SaveData.damaged-2"));
}

INSTANTIATE_TEST_SUITE_P(
    Of, DamagedSave,
    testing::Values(DamagedMember{"Analytics", "ModAnalytcs", "PlayTime", R"("x")", "ModAnalytcs.PlayTime"},
                    DamagedMember{"Progress", "ModGame", "LevelInfo", R"("x")", "ModGame.LevelInfo"},
                    DamagedMember{"SignIn", "ModDailySign", "DayNum", R"("seven")", "ModDailySign.DayNum"},
                    DamagedMember{"Bag", "ModBag", "", "[1, 2]", "ModBag: a list is not an object"},
                    DamagedMember{"Player", "ModPlayer", "IsVip", "[]", "ModPlayer.IsVip"},
                    DamagedMember{"Tasks", "ModTask", "Weekly", "5", "ModTask.Weekly"},
                    DamagedMember{"AStrictRead", "ModPlayer", "Strength", R"({"Value": 10})",
                                  "ModPlayer.Strength.RestoreStart: is missing"},
                    DamagedMember{"AHugeNumber", "ModBag", "1", R"({"Amount": 1e30})",
                                  "ModBag.1.Amount: 1E+30"}),
    [](const testing::TestParamInfo<DamagedMember>& damage) { return damage.param.Name; });

}  // namespace
}  // namespace tallygrid
