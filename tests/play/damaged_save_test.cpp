#include "engine/platform/files.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "play/play_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct DamagedMember {
    const char* Name;
    // The module's member, and the member below it that is spoilt; none for the whole part.
    const char* Module;
    const char* Member;
    const char* Value;
    // Where the error says that the save cannot be read.
    const char* Place;
};

class DamagedSave : public PlayFixture, public testing::WithParamInterface<DamagedMember> {};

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
    const std::filesystem::path copy = DataFolder / "SaveData.damaged-1";
    const std::vector<std::string> errors = Game().TakeLog().Errors;
    EXPECT_THAT(errors, Contains(HasSubstr(damage.Place)));
    EXPECT_THAT(errors, Contains(HasSubstr("kept as " + copy.string())));
    EXPECT_EQ(Screens().back(), "UI/TopPanel");
    EXPECT_TRUE(IsTextShown(LocalizedUtil::T(LString::UI_SAVE_PART_UNREADABLE, DataFolder.Path().string(),
                                             copy.filename().string())));
    Shot(std::string("damaged-") + damage.Name);
    EXPECT_EQ(files::Read(copy), bytes);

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
