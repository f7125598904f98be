#include <random>
#include <regex>

#include "client/native/native_module.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/wall_clock.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "framework/resources/override_file.h"
#include "game/progress/jigsaw_board.h"
#include "play/season_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A start from a file that could not be read, or only in part.
class KeptAside : public SeasonFixture {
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

    // Every member of the modules in `after` is as in `clean`, but for the modules and the "Module.Member"s
    // that `spoilt` names.
    static void ExpectKept(const JObject& clean, const JObject& after,
                           const std::vector<std::string>& spoilt) {
        for (const std::string module : {"ModGame", "ModBag", "ModPlayer", "ModDailySign", "ModTask"}) {
            if (std::ranges::count(spoilt, module) > 0) continue;
            for (const auto& [name, member] : clean[module].AsObject().Members()) {
                if (std::ranges::count(spoilt, module + "." + name) > 0) continue;
                EXPECT_EQ(after[module][name].ToString(), member.ToString()) << module << "." << name;
            }
        }
    }

    // The next start reads whole the save that the game wrote since, and keeps no second copy.
    void ExpectACleanStart() {
        Restart();
        EXPECT_TRUE(Game().TakeLog().Errors.empty());
        EXPECT_FALSE(files::Exists(DataFolder / "SaveData.damaged-2"));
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
    const std::string module = damage.Module;
    ExpectKept(clean, SaveFile(), {*damage.Member ? module + "." + damage.Member : module});
    ExpectACleanStart();
}

INSTANTIATE_TEST_SUITE_P(
    Of, DamagedSave,
    testing::Values(DamagedMember{"Analytics", "ModAnalytcs", "PlayTime", R"("x")", "ModAnalytcs.PlayTime"},
                    DamagedMember{"Progress", "ModGame", "LevelInfo", R"("x")", "ModGame.LevelInfo"},
                    DamagedMember{"SignIn", "ModDailySign", "DayNum", R"("seven")", "ModDailySign.DayNum"},
                    DamagedMember{"ASignInDayBeforeTheCycle", "ModDailySign", "DayNum", "-3",
                                  "ModDailySign.DayNum: -3 is outside 0 to 7"},
                    DamagedMember{"Bag", "ModBag", "", "[1, 2]", "ModBag: a list is not an object"},
                    DamagedMember{"Player", "ModPlayer", "IsVip", "[]", "ModPlayer.IsVip"},
                    DamagedMember{"Tasks", "ModTask", "Weekly", "5", "ModTask.Weekly"},
                    DamagedMember{"AStrictRead", "ModPlayer", "Strength", R"({"Value": 10})",
                                  "ModPlayer.Strength.RestoreStart: is missing"},
                    DamagedMember{"AHugeNumber", "ModBag", "1", R"({"Amount": 1e30})",
                                  "ModBag.1.Amount: 1E+30"}),
    [](const testing::TestParamInfo<DamagedMember>& damage) { return damage.param.Name; });

struct DamagedOverride {
    const char* Name;
    // In the download folder, where it would override the built-in asset of its name.
    const char* File;
    std::string (*Bytes)();
    // What the error says is wrong with it.
    const char* Error;
};

class DamagedDownload : public KeptAside, public testing::WithParamInterface<DamagedOverride> {};

std::string BuiltIn(const std::string& file) {
    return files::Read(device::AssetsFolder() / file);
}

// The built-in file with its one `from` made `to`.
std::string Changed(const std::string& file, std::string_view from, std::string_view to) {
    std::string text = BuiltIn(file);
    const size_t place = text.find(from);
    if (place == std::string::npos) throw std::logic_error(file + " no longer holds " + std::string(from));
    return text.replace(place, from.size(), to);
}

// A returning player, whose download folder only damage can have filled. The damaged override costs only
// itself: it is set aside and named in the log, the built-in asset serves, and the home screen opens on this
// start and the next, with the save as it was.
TEST_P(DamagedDownload, CostsOnlyItself) {
    const DamagedOverride& damage = GetParam();
    LaunchAtHome(ReturningPlayerSave());
    Game().Quit();
    const JObject clean = SaveFile();
    const std::string bytes = damage.Bytes();
    files::Replace(DataFolder / "Update" / damage.File, bytes);

    const std::vector<std::string> home{"UI/MainBoard", "UI/TopPanel"};
    Restart();
    EXPECT_EQ(Screens(), home);
    ExpectKeptAside(damage.Error, std::string("Update/") + damage.File + ".damaged-1", bytes, "");
    EXPECT_FALSE(files::Exists(DataFolder / "Update" / damage.File));
    Shot(std::string("damaged-download-") + damage.Name);

    Game().Quit();
    ExpectKept(clean, SaveFile(), {});
    ExpectACleanStart();
    EXPECT_EQ(Screens(), home);
}

INSTANTIATE_TEST_SUITE_P(
    Of, DamagedDownload,
    testing::Values(
        DamagedOverride{"RandomBytesAsTheTables", "Data",
                        [] {
                            std::mt19937 random(34);
                            std::string bytes(4096, '\0');
                            for (char& byte : bytes) byte = static_cast<char>(random());
                            return bytes;
                        },
                        "not an override file, or a damaged one"},
        DamagedOverride{"ATruncatedTable", "Data",
                        [] {
                            const std::string tables = BuiltIn("Data.json");
                            return OverrideFile{"Data.json", tables.substr(0, tables.size() / 2)}.Pack();
                        },
                        "Update/Data: "},
        DamagedOverride{"ABrokenTable", "Data",
                        [] {
                            return OverrideFile{"Data.json", R"({"Level": [}})"}.Pack();
                        },
                        "Update/Data: "},
        DamagedOverride{"APictureWhereTheTablesBelong", "Data",
                        [] {
                            return OverrideFile{"Data.png", BuiltIn("Atlas/PuzzleLevel.png")}.Pack();
                        },
                        "holds Data.png, where an asset of another kind belongs"},
        DamagedOverride{"GarbageAsTheConfiguration", "ClientConfig", [] { return std::string("garbage\n"); },
                        "not an override file, or a damaged one"},
        DamagedOverride{"AConfigurationOfNoSettings", "ClientConfig",
                        [] {
                            return OverrideFile{"ClientConfig.txt", "garbage"}.Pack();
                        },
                        "Update/ClientConfig: "},
        DamagedOverride{
            "TextsThatAreNoDictionary", "en_!_UIPrefabText",
            [] {
                return OverrideFile{"UIPrefabText.json", R"({"MainBoard_Bottom_Text_Shop": )"}.Pack();
            },
            "Update/en_!_UIPrefabText: "},
        DamagedOverride{"AHomeScreenOfAnotherName", "UI_!_MainBoard",
                        [] {
                            return OverrideFile{"SetDialog.xml", BuiltIn("UI/SetDialog.xml")}.Pack();
                        },
                        "holds SetDialog.xml, not MainBoard"},
        DamagedOverride{"AHomeScreenCutShort", "UI_!_MainBoard",
                        [] {
                            const std::string layout = BuiltIn("UI/MainBoard.xml");
                            return OverrideFile{"MainBoard.xml", layout.substr(0, layout.size() / 2)}.Pack();
                        },
                        "Update/UI_!_MainBoard: UI/MainBoard.xml:"},
        // Well-formed templates that fail only when they are built.
        DamagedOverride{"AHomeScreenOfAnUnknownElement", "UI_!_MainBoard",
                        [] {
                            return OverrideFile{"MainBoard.xml", "<Object><Bogus/></Object>"}.Pack();
                        },
                        R"(Update/UI_!_MainBoard: UI/MainBoard.xml:1: there is no element "Bogus")"},
        DamagedOverride{"AHomeScreenThatIncludesNoPiece", "UI_!_MainBoard",
                        [] {
                            return OverrideFile{"MainBoard.xml",
                                                R"(<Object><Include template="UI/Pieces/Nothing"/></Object>)"}
                                .Pack();
                        },
                        R"(UI/MainBoard.xml:1: there is no template "UI/Pieces/Nothing")"},
        DamagedOverride{"AHomeScreenOfNoSuchStyle", "UI_!_MainBoard",
                        [] {
                            return OverrideFile{"MainBoard.xml", R"(<Object style="nothing"/>)"}.Pack();
                        },
                        R"(UI/MainBoard.xml:1: there is no style "nothing")"},
        DamagedOverride{"AHomeTabOfAnUnknownElement", "UI_!_Pieces_!_HomeTab",
                        [] {
                            return OverrideFile{"HomeTab.xml",
                                                Changed("UI/Pieces/HomeTab.xml", "<Image id=\"RedPoint\"",
                                                        "<Bogus id=\"RedPoint\"")}
                                .Pack();
                        },
                        R"(there is no element "Bogus")"},
        DamagedOverride{"AThemeOfAnUnknownElement", "Theme",
                        [] {
                            return OverrideFile{"Theme.xml", Changed("Theme.xml", "<Text id=\"Count\"",
                                                                     "<Bogus id=\"Count\"")}
                                .Pack();
                        },
                        R"(there is no element "Bogus")"}),
    [](const testing::TestParamInfo<DamagedOverride>& damage) { return damage.param.Name; });

struct DamagedRecord {
    const char* Name;
    // The member of a started level's record that is spoilt, as a path of names and positions below it, and
    // what it holds then; none when it is gone.
    const char* Member;
    const char* Value;
    // Where the error says that the save cannot be read; {} stands for the level.
    const char* Place;
    // The row that loses its marks, or the one cell of it; -1 for none.
    int Row;
    int Column;
};

class DamagedLevel : public KeptAside, public testing::WithParamInterface<DamagedRecord> {
protected:
    static constexpr int Side = 10;
    static constexpr int DamagedRow = 3;

    static JToken BoardOf(const JObject& save, int level) {
        return save["ModGame"]["LevelInfo"][std::to_string(level)]["BlockState"];
    }

    // The rows of the board in `save` are those of `clean`, but for the damaged part, which is empty, and the
    // cell that was filled since.
    void ExpectBoard(const JObject& save, int level, const JToken& clean, std::optional<BLpoint> filled) {
        const JToken board = BoardOf(save, level);
        ASSERT_TRUE(board.IsArray());
        ASSERT_EQ(board.Count(), Side);
        for (int row = 0; row < Side; ++row) {
            for (int column = 0; column < Side; ++column) {
                const bool isLost =
                    row == GetParam().Row && (GetParam().Column < 0 || column == GetParam().Column);
                const int expected = filled == BLpoint{row, column} ? 1
                                     : isLost                       ? 0
                                                                    : clean[row][column].AsInt();
                EXPECT_EQ(board[row][column].AsInt(), expected) << row << ", " << column;
            }
        }
    }
};

// A player half-way through a level. The damaged part alone starts afresh: the level stays started, and
// every other mark is kept, both before the level is opened again and after a move on it.
TEST_P(DamagedLevel, CostsOnlyTheDamagedPart) {
    const DamagedRecord& damage = GetParam();
    LaunchAtHome(JObject{{"ModGame", JObject{{"IsAutoFillX", false}, {"IsHintX", false}}}});
    const int level = LevelOfSide(Side);
    OpenLevel(level);
    for (int row = 0; row < Side; ++row) TapCell({row, (3 * row) % Side});
    // The damaged row holds more marks than the damaged cell.
    for (const int column : {0, 4}) TapCell({DamagedRow, column});
    std::vector<std::string> marks = Marks();
    Game().Key("Escape");
    Game().Quit();

    const JObject clean = SaveFile();
    const JToken board = BoardOf(clean, level);
    ASSERT_TRUE(board.IsArray());
    JObject damaged = JObject::Parse(clean.ToString());
    JToken parent = damaged["ModGame"]["LevelInfo"][std::to_string(level)];
    const std::vector<std::string> path = plain_text::Split(damage.Member, '.');
    for (size_t step = 0; step + 1 < path.size(); ++step) parent = std::as_const(parent)[path[step]];
    const int position = plain_text::ParseNumber<int>(path.back()).value_or(-1);
    if (!damage.Value) {
        if (parent.IsArray()) {
            parent.AsArray().RemoveAt(position);
        } else {
            parent.AsObject().Remove(path.back());
        }
    } else if (const JToken value = JToken::Parse(fmt::format("[{}]", damage.Value))[0]; !parent.IsArray()) {
        parent.Set(path.back(), value);
    } else if (position < parent.Count()) {
        parent.Set(position, value);
    } else {
        parent.AsArray().Add(value);
    }
    const std::string bytes = damaged.ToString();
    files::Replace(DataFolder / "SaveData", bytes);

    Restart();
    const std::string place = fmt::format(fmt::runtime(damage.Place), level);
    ExpectKeptAside(place, "SaveData.damaged-1", bytes, LString::UI_SAVE_PART_UNREADABLE);
    Game().Quit();
    ExpectBoard(SaveFile(), level, board, std::nullopt);

    Restart();
    OpenLevel(level);
    if (damage.Row >= 0) {
        for (int column = 0; column < Side; ++column) {
            if (damage.Column < 0 || column == damage.Column) marks[damage.Row][column] = '.';
        }
    }
    EXPECT_EQ(Marks(), marks);
    // The last empty cell outside the damaged row.
    BLpoint move{Side - 1, Side - 1};
    while (move.x == damage.Row || board[move.x][move.y].AsInt() != 0) {
        if (--move.y < 0) move = {move.x - 1, Side - 1};
    }
    TapCell(move);
    Game().Key("Escape");
    Game().Quit();
    ExpectBoard(SaveFile(), level, board, move);
    EXPECT_TRUE(SaveFile()["ModGame"]["LevelInfo"][std::to_string(level)]["isResolving"].AsBool());
    EXPECT_EQ(files::Read(DataFolder / "SaveData.damaged-1"), bytes);
    ExpectACleanStart();
}

INSTANTIATE_TEST_SUITE_P(
    Of, DamagedLevel,
    testing::Values(DamagedRecord{"ARow", "BlockState.3", R"("x")",
                                  "ModGame.LevelInfo.{}.BlockState.3: a text is not a list", 3, -1},
                    DamagedRecord{"ARowOfAnotherLength", "BlockState.3", "[0, 0]",
                                  "ModGame.LevelInfo.{}.BlockState.3: 2 cells where the level has 10", 3, -1},
                    DamagedRecord{"ARowOneCellShort", "BlockState.3.9", nullptr,
                                  "ModGame.LevelInfo.{}.BlockState.3: 9 cells where the level has 10", 3, 9},
                    DamagedRecord{"ARowOneCellLong", "BlockState.3.10", "1",
                                  "ModGame.LevelInfo.{}.BlockState.3: 11 cells where the level has 10", -1,
                                  -1},
                    DamagedRecord{"ALevelNameGone", "LevelName", nullptr,
                                  "ModGame.LevelInfo.{}.LevelName: is missing", -1, -1},
                    DamagedRecord{"ANullLevelName", "LevelName", "null",
                                  "ModGame.LevelInfo.{}.LevelName: is null", -1, -1},
                    DamagedRecord{"ALevelNameOfNoText", "LevelName", "4",
                                  "ModGame.LevelInfo.{}.LevelName: a number is not a text", -1, -1},
                    DamagedRecord{"ACell", "BlockState.3.9", "[1]",
                                  "ModGame.LevelInfo.{}.BlockState.3.9: a list is not a whole number", 3, 9},
                    DamagedRecord{"AStrayCell", "BlockState.3.9", "7",
                                  "ModGame.LevelInfo.{}.BlockState.3.9: 7 is no state of a cell", 3, 9},
                    DamagedRecord{"AFlag", "isResolving", R"("yes")",
                                  "ModGame.LevelInfo.{}.isResolving: the text \"yes\" is not a bool", -1, -1},
                    DamagedRecord{"ANullFlag", "isResolving", "null",
                                  "ModGame.LevelInfo.{}.isResolving: is null", -1, -1},
                    DamagedRecord{"AMissingFlag", "isResolving", nullptr,
                                  "ModGame.LevelInfo.{}.isResolving: is missing", -1, -1},
                    DamagedRecord{"TheHintFlags", "Row_TipState", "5",
                                  "ModGame.LevelInfo.{}.Row_TipState: a number is not a list", -1, -1},
                    DamagedRecord{"TooFewHintFlags", "Row_TipState", "[true]",
                                  "ModGame.LevelInfo.{}.Row_TipState: 1 flag where the level has 10 lines",
                                  -1, -1}),
    [](const testing::TestParamInfo<DamagedRecord>& damage) { return damage.param.Name; });

// A player well into the game, as the game itself saved them: six levels won and their pieces in the tray,
// the adventure season open with a level of it won, a board of 10 and one of 35 half done, coins, and the
// week's tasks under way.
class RichPlayer : public KeptAside {
protected:
    static constexpr int Side = 10;
    static constexpr int LargestSide = 35;

    // From the moment at which the game saved them, as the first start of a test.
    void LaunchRich() {
        static const Played played = PlayRich();
        Options.Now = played.Now;
        files::Replace(DataFolder / "SaveData", played.Save);
        Restart();
    }

    // The levels with a board in progress.
    int HalfDone() { return LevelOfSide(Side); }
    int LargeHalfDone() { return LevelOfSide(LargestSide); }

private:
    struct Played {
        std::string Save;
        std::int64_t Now;
    };

    Played PlayRich() {
        LaunchInSeason();
        WinProposedLevel();
        Wait(3);
        ComeHome();
        for (int i = GameModule::UnLockActivityAdventureLevel;
             i < GameModule::UnLockActivityAdventureLevel + 6; ++i) {
            OpenLevel(GameModule::LevelSelectList[i]);
            PassAdvert();
            SolveLevel();
            ContinueHome();
            ComeHome();
        }
        for (const int level : {HalfDone(), LargeHalfDone()}) {
            OpenLevel(level);
            PassAdvert();
            for (int row = 0; row < Side; ++row) TapCell({row, (3 * row) % Side});
            Game().Key("Escape");
            ComeHome();
        }
        Game().Quit();
        return {files::Read(DataFolder / "SaveData"), wall_clock::UnixSeconds()};
    }

    // One that starting a level may open.
    void PassAdvert() {
        Wait(0.5);
        if (IsShown("CloseAdvert")) Tap("CloseAdvert");
        Wait(0.5);
    }

    void ComeHome() {
        constexpr int MostSteps = 10;
        for (int step = 0;
             step < MostSteps && Screens() != std::vector<std::string>{"UI/MainBoard", "UI/TopPanel"};
             ++step) {
            if (IsShown("CloseAdvert")) {
                Tap("CloseAdvert");
            } else {
                Game().Key("Escape");
            }
            Wait(0.6);
        }
        ASSERT_EQ(Screens(), (std::vector<std::string>{"UI/MainBoard", "UI/TopPanel"}));
    }
};

// What the game wrote is read whole: no start notes any of it, and so none keeps a copy.
TEST_F(RichPlayer, IsNeverNotedInWhatTheGameWrote) {
    constexpr int Starts = 10;
    for (const bool isRich : {true, false}) {
        SCOPED_TRACE(isRich ? "a rich player" : "a new player");
        if (isRich) {
            LaunchRich();
            EXPECT_EQ(Progress().GetCompletedLevelNum(), 12);
            EXPECT_EQ(Progress().ActivityAdventureStatus, LimitedTimeActivityStatus::Opening);
        } else {
            LaunchAtHome();
        }
        for (int start = 0; start < Starts; ++start) {
            Restart();
            EXPECT_TRUE(Game().TakeLog().Errors.empty());
            EXPECT_FALSE(files::Exists(DataFolder / "SaveData.damaged-1"));
        }
        EXPECT_THAT(files::Read(DataFolder / "SaveData"), testing::Not(HasSubstr("null")));
    }
}

// A cell in no state that the board knows would stay empty under every tap, and the level could not be won.
TEST_F(KeptAside, AStrayCellReadsAsEmptyAndTheLevelIsWon) {
    LaunchAtHome();
    const int level = LevelOfSide(10);
    OpenLevel(level);
    const std::vector<BLpoint> filled = Puzzle().Answer().Cells();
    const auto first = std::ranges::find_if(filled, [](BLpoint cell) { return Puzzle().Answer()[cell]; });
    ASSERT_NE(first, filled.end());
    TapCell(*first);
    Game().Key("Escape");
    Game().Quit();

    JObject save = SaveFile();
    save["ModGame"]["LevelInfo"][std::to_string(level)]["BlockState"][first->x][first->y] = 7;
    const std::string bytes = save.ToString();
    files::Replace(DataFolder / "SaveData", bytes);
    Restart();
    ExpectKeptAside(fmt::format("BlockState.{}.{}: 7 is no state of a cell", first->x, first->y),
                    "SaveData.damaged-1", bytes, LString::UI_SAVE_PART_UNREADABLE);
    OpenLevel(level);
    EXPECT_EQ(Marks()[first->x][first->y], '.');
    SolveLevel();
    ContinueHome();
    EXPECT_TRUE(Progress().GetLevelInfo(level)->isCompleted);
}

struct Edit {
    const char* Name;
    // Each replaces the first match of a pattern in the save's text.
    std::vector<std::pair<std::string, std::string>> Changes;
    // What the first error says.
    const char* Error;
    // What the edit costs, as modules or their members; the rest of the save is kept.
    std::vector<std::string> Spoilt;
};

class EditedSave : public RichPlayer, public testing::WithParamInterface<Edit> {
protected:
    static std::string Edited(std::string bytes, const Edit& edit) {
        for (const auto& [pattern, replacement] : edit.Changes) {
            const std::regex from(pattern);
            if (!std::regex_search(bytes, from)) throw std::logic_error(pattern + " is not in the save");
            bytes = std::regex_replace(bytes, from, replacement, std::regex_constants::format_first_only);
        }
        return bytes;
    }
};

// One wrong byte costs only what it spoils: the rest is read and written again as it was, the save as it was
// lies beside it, and the player is told where.
TEST_P(EditedSave, CostsOnlyItself) {
    LaunchRich();
    Game().Quit();
    const JObject clean = SaveFile();
    const std::string bytes = Edited(files::Read(DataFolder / "SaveData"), GetParam());
    files::Replace(DataFolder / "SaveData", bytes);

    Restart();
    ExpectKeptAside(GetParam().Error, "SaveData.damaged-1", bytes, LString::UI_SAVE_PART_UNREADABLE);
    Game().Quit();
    ExpectKept(clean, SaveFile(), GetParam().Spoilt);
    EXPECT_EQ(files::Read(DataFolder / "SaveData.damaged-1"), bytes);
    ExpectACleanStart();
}

INSTANTIATE_TEST_SUITE_P(
    Of, EditedSave,
    testing::Values(
        Edit{"ARootClosedEarly",
             {{R"(,("ModDailySign"))", "}$1"}},
             "the end: more follows the save's object",
             {"ModDailySign", "ModBag", "ModPlayer", "ModTask"}},
        Edit{"AModuleNamedTwice",
             {{R"(,("ModPlayer"))", R"(,"ModBag":{},$1)"}},
             "ModBag: is named twice",
             {"ModBag"}},
        Edit{"AMisspeltModule",
             {{R"("ModPlayer")", R"("ModPlayes")"}},
             "ModPlayes: is the part of no module",
             {"ModPlayer"}},
        Edit{"AMisspeltMember",
             {{R"("LevelPassTimes")", R"("NevelPassTimes")"}},
             "ModGame.NevelPassTimes: is no name that the game reads",
             {"ModGame.LevelPassTimes"}},
        Edit{"AMisspeltSeasonEnd",
             {{R"("ActivityAdventureEndTime")", R"("ActivityAdventureEndTimf")"}},
             "ModGame.ActivityAdventureEndTimf: is no name that the game reads",
             {"ModGame", "ModBag", "ModTask"}},
        Edit{"AMisspeltTaskCount",
             {{R"("CompletePuzzle_5")", R"("CompletePuzzlf_5")"}},
             "ModTask.Weekly.Stat.CompletePuzzlf_5: is the count of no task",
             {"ModTask"}},
        Edit{"AMisspeltRecordFlag",
             {{R"("isRewarded")", R"("isRewardee")"}},
             ".isRewardee: is no name that the game reads",
             {"ModGame.LevelInfo"}},
        Edit{"ARecordOfNoRow",
             {{R"("PuzzleInfo":\{)", R"("PuzzleInfo":{"9999":{"IsUnlock":true},)"}},
             "ModGame.PuzzleInfo.9999: is no name that the game reads",
             {}},
        Edit{"ALevelNameGone",
             {{R"("LevelName":"[^"]*",("isCompleted":false,"isResolving":true))", "$1"}},
             "LevelName: is missing",
             {}},
        Edit{"ANullLevelName",
             {{R"("LevelName":"[^"]*",("isCompleted":false,"isResolving":true))", R"("LevelName":null,$1)"}},
             "LevelName: is null",
             {}},
        Edit{"AMisspeltLevelName",
             {{R"("LevelName":("[^"]*",)("isCompleted":false,"isResolving":true))", R"("LevelNamf":$1$2)"}},
             "LevelNamf: is no name that the game reads",
             {}},
        Edit{"TwoKeysOfOneLevel",
             {{R"("6":\{"LevelName":"[^"]*","isCompleted":true[^}]*\})",
               R"($0,"06":{"isCompleted":false,"isResolving":false})"}},
             "ModGame.LevelInfo.06: is not how the game writes the number 6, and is passed over for "
             "\"6\"",
             {}},
        Edit{"ALevelKeyOtherwiseSpelt",
             {{R"("35":(\{"LevelName"))", R"("+35":$1)"}},
             "ModGame.LevelInfo.+35: is not how the game writes the number 35, and is read as it",
             {}},
        Edit{"APieceKeyOtherwiseSpelt",
             {{R"("PuzzlePieceInfo":\{"1":)", R"("PuzzlePieceInfo":{"01":)"}},
             "PuzzlePieceInfo.01: is not how the game writes the number 1, and is read as it",
             {}},
        Edit{"TwoKeysOfTheCoins",
             {{R"("ModBag":\{"1":\{"Amount":[0-9]+\})", R"($0,"01":{"Amount":0})"}},
             "ModBag.01: is not how the game writes the number 1, and is passed over for \"1\"",
             {}},
        Edit{"TwoKeysOfATaskReward",
             {{R"("NormalRewardGet":\{)", R"($0"01":true,)"}},
             "ModTask.Weekly.NormalRewardGet.01: is not how the game writes the number 1",
             {}},
        Edit{"ParkedCoinsBelowZero",
             {{R"("AdventureBoxTempGold":0)", R"("AdventureBoxTempGold":-100)"}},
             "ModGame.AdventureBoxTempGold: -100 is below 0",
             {}},
        Edit{"ParkedDiamondsBelowZero",
             {{R"("AdventureBoxTempDiamond":0)", R"("AdventureBoxTempDiamond":-30)"}},
             "ModGame.AdventureBoxTempDiamond: -30 is below 0",
             {}},
        Edit{"CoinsBelowZero",
             {{R"(("ModBag":\{"1":\{"Amount":)[0-9]+)", "$01-5"}},
             "ModBag.1.Amount: -5 is below 0",
             {"ModBag"}},
        Edit{"AChestOfCoinsBelowZero",
             {{R"("GoldNum":[0-9]+)", R"("GoldNum":-40)"}},
             "ModGame.AdventureBoxList.0.GoldNum: -40 is below 0",
             {"ModGame.AdventureBoxList"}},
        Edit{"ATaskCountBelowZero",
             {{R"("CompletePuzzle_5":[0-9]+)", R"("CompletePuzzle_5":-3)"}},
             "ModTask.Weekly.Stat.CompletePuzzle_5: -3 is below 0",
             {"ModTask"}},
        Edit{"ACellBeyondEveryNumber",
             {{R"(("BlockState":\[\[)[0-9]+)", "$0199999999999999999999999"}},
             ".BlockState.0.0: 99999999999999999999999 is a number that nothing holds",
             {"ModGame.LevelInfo"}},
        Edit{"CoinsBeyondEveryNumber",
             {{R"(("ModBag":\{"1":\{"Amount":)[0-9]+)", "$011e400"}},
             "ModBag.1.Amount: 1e400 is a number that nothing holds",
             {"ModBag"}},
        Edit{"CoinsBeyondEveryWholeNumber",
             {{R"(("ModBag":\{"1":\{"Amount":)[0-9]+)", "$0199999999999999999999999"}},
             "ModBag.1.Amount: 99999999999999999999999 is a number that nothing holds",
             {"ModBag"}},
        Edit{"CoinsWithAFraction",
             {{R"(("ModBag":\{"1":\{"Amount":)[0-9]+)", "$01-7.5"}},
             "ModBag.1.Amount: -7.5 is not a whole number",
             {"ModBag"}}),
    [](const testing::TestParamInfo<Edit>& edit) { return edit.param.Name; });

struct PieceDamage {
    const char* Name;
    // The member of each piece that is spoilt, and what it holds then: none when it is gone. A misspelt one
    // keeps its value under the other name.
    const char* Member;
    const char* Value;
    const char* Misspelt;
    const char* Error;
    // Whether the placed piece goes back to the tray, and whether the one in the tray belongs to a new cell.
    bool IsPlacedOneInTray;
    bool HasTrayOneANewCell;
};

class DamagedPiece : public RichPlayer, public testing::WithParamInterface<PieceDamage> {
protected:
    static JObject PiecesOf(const JObject& save) {
        return save["ModGame"]["JigsawInfo"]["1"]["PuzzlePieceInfo"].AsObject();
    }

    // Drags the first piece of the tray onto its own cell, as a player does.
    void PlaceFirstPiece() {
        const JigsawPiecePos home = Progress().GetJigsawInfo(1)->PuzzlePieceInfos.Find(1)->PosCorrect;
        Tap("TabJigsaw");
        Wait(1.2);
        const Vec2 start = CenterOf("Piece1");
        // The floating copy rides this far above the finger.
        const Vec2 belowCopy{0, 75};
        const Vec2 place = CenterOf(fmt::format("jigsaw{}", jigsaw_board::IndexOf(home))) + belowCopy;
        Game().Down(0, start);
        Game().Move(0, start - Vec2{0, 15});
        Game().Move(0, place + Vec2{1, 0});
        Game().Move(0, place);
        Game().Up(0);
        Wait(1.7);
    }
};

// A piece comes only from a won level, which gives no second one. A member of it that cannot be read costs
// that member alone: the placed piece and the one in the tray both stay the player's.
TEST_P(DamagedPiece, StaysThePlayers) {
    const PieceDamage& damage = GetParam();
    LaunchRich();
    PlaceFirstPiece();
    Game().Quit();
    const JObject clean = SaveFile();
    const JObject placed = PiecesOf(clean)["1"].AsObject();
    ASSERT_TRUE(placed["isCompleted"].AsBool());
    ASSERT_FALSE(PiecesOf(clean)["2"]["isPlaced"].AsBool());

    JObject damaged = JObject::Parse(clean.ToString());
    for (const std::string number : {"1", "2"}) {
        JObject piece = PiecesOf(damaged)[number].AsObject();
        const JToken value = piece[damage.Member];
        if (damage.Value) {
            piece.Set(damage.Member, JToken::Parse(fmt::format("[{}]", damage.Value))[0]);
        } else {
            piece.Remove(damage.Member);
            if (damage.Misspelt) piece.Add(damage.Misspelt, value);
        }
    }
    const std::string bytes = damaged.ToString();
    files::Replace(DataFolder / "SaveData", bytes);

    Restart();
    ExpectKeptAside(damage.Error, "SaveData.damaged-1", bytes, LString::UI_SAVE_PART_UNREADABLE);
    Game().Quit();
    const JObject after = SaveFile();
    ExpectKept(clean, after, {"ModGame.JigsawInfo"});
    const JObject pieces = PiecesOf(after);
    ASSERT_EQ(pieces.Keys(), PiecesOf(clean).Keys());
    for (const std::string number : {"3", "4", "5", "6"})
        EXPECT_EQ(pieces[number].ToString(), PiecesOf(clean)[number].ToString()) << number;

    JObject expected = JObject::Parse(placed.ToString());
    if (damage.IsPlacedOneInTray) {
        for (const std::string_view name : {"X_Current", "Y_Current"}) expected.Set(name, 0);
        for (const std::string_view name : {"isCompleted", "isPlaced"}) expected.Set(name, false);
    }
    EXPECT_EQ(pieces["1"].ToString(), expected.ToString());

    const JToken inTray = pieces["2"];
    if (damage.HasTrayOneANewCell) {
        const JigsawPiecePos cell{inTray["X_Correct"].AsInt(), inTray["Y_Correct"].AsInt()};
        EXPECT_TRUE(jigsaw_board::Contains(cell));
        for (const std::string other : {"1", "3", "4", "5", "6"}) {
            EXPECT_NE(cell, (JigsawPiecePos{pieces[other]["X_Correct"].AsInt(),
                                            pieces[other]["Y_Correct"].AsInt()}))
                << other;
        }
        EXPECT_EQ(inTray["X_Current"].AsInt(), 0);
        EXPECT_FALSE(inTray["isPlaced"].AsBool());
    } else {
        EXPECT_EQ(inTray.ToString(), PiecesOf(clean)["2"].ToString());
    }
    ExpectACleanStart();
}

INSTANTIATE_TEST_SUITE_P(
    Of, DamagedPiece,
    testing::Values(PieceDamage{"AMisspeltPlace", "isPlaced", nullptr, "isPlacee",
                                "PuzzlePieceInfo.1.isPlaced: is missing", false, false},
                    PieceDamage{"ANullCompletion", "isCompleted", "null", nullptr,
                                "PuzzlePieceInfo.1.isCompleted: is null", false, false},
                    PieceDamage{"AMissingOwnCell", "X_Correct", nullptr, nullptr,
                                "PuzzlePieceInfo.2.X_Correct: is missing", false, true},
                    PieceDamage{"ACurrentCellOfText", "Y_Current", R"("up")", nullptr,
                                "PuzzlePieceInfo.1.Y_Current: the text \"up\" is not a whole number", true,
                                false}),
    [](const testing::TestParamInfo<PieceDamage>& damage) { return damage.param.Name; });

class EditedPreferences : public PlayFixture {
protected:
    // The entries of the file, but for the moment of the last quit, which changes with every run.
    std::map<std::string, std::string> Entries() const {
        std::map<std::string, std::string> entries;
        for (const std::string& line : plain_text::Split(files::Read(DataFolder / "Preferences"), '\n')) {
            const std::vector<std::string> sides = plain_text::Split(line, '=');
            if (sides.size() == 2 && sides[0] != "X_ALIVE") entries[sides[0]] = sides[1];
        }
        return entries;
    }
};

// As an editor on another system may leave the file: with a byte-order mark, and lines that end in a lone CR.
// Every entry is read as it was written, and the device keeps its identity.
TEST_F(EditedPreferences, AreReadAsTheyWereWritten) {
    Launch();
    Wait(1);
    const std::string identity = Client::Ins->Native->GetDeviceID();
    Game().Quit();
    const std::map<std::string, std::string> entries = Entries();
    files::Replace(
        DataFolder / "Preferences",
        "\xEF\xBB\xBF" + plain_text::ReplaceAll(files::Read(DataFolder / "Preferences"), "\n", "\r"));

    // So that an identity made anew would be another.
    Options.Seed += 1;
    Restart();
    EXPECT_EQ(Client::Ins->Native->GetDeviceID(), identity);
    Wait(2);
    Game().Quit();
    EXPECT_EQ(Entries(), entries);
    EXPECT_FALSE(files::Exists(DataFolder / "Preferences.damaged-1"));
}

}  // namespace
}  // namespace tallygrid
