#include "client/core/saved_part.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Reading {
    const char* Member;
    // What the module reads there, or nothing when it takes its default.
    std::optional<std::int64_t> Read;
    // What is noted, if anything.
    const char* Note;
};

// A saved member is read as the type that its module stores there. What an older save lacks is no damage, and
// a number spelt as a text is read as the number. The game never writes null, nor a fraction where it keeps
// a whole number.
TEST(SavedPart, TakesTheDefaultForWhatItCannotReadAndNotesOnlyThat) {
    const JObject save = JObject::Parse(R"({"ModX": {"Int": 7, "Text": "12", "Null": null, "Word": "seven",
        "List": [1], "Big": 1e30, "Bool": true, "Fraction": 2.5, "Edge": 2147483647, "Over": 2147483648,
        "Long": 9223372036854775807}})");
    const Reading ints[] = {
        {"Int", 7, ""},
        {"Text", 12, ""},
        {"Missing", std::nullopt, ""},
        {"Null", std::nullopt, "ModX.Null: is null"},
        {"Fraction", 2, "ModX.Fraction: 2.5 is not a whole number, and is read without its fraction"},
        {"Edge", 2147483647, ""},
        {"Word", std::nullopt, "ModX.Word: the text \"seven\" is not a whole number"},
        {"List", std::nullopt, "ModX.List: a list is not a whole number"},
        {"Big", std::nullopt, "ModX.Big: 1E+30 is outside the range of a whole number"},
        {"Bool", std::nullopt, "ModX.Bool: a bool is not a whole number"},
        {"Over", std::nullopt, "ModX.Over: 2147483648 is outside the range of a whole number"},
    };
    for (const Reading& reading : ints) {
        SCOPED_TRACE(reading.Member);
        SaveDamage damage;
        LogCapture log;
        const std::optional<int> read = SavedPart::Of(save, "ModX", damage).GetInt(reading.Member);
        EXPECT_EQ(read ? std::optional<std::int64_t>(*read) : std::nullopt, reading.Read);
        if (*reading.Note) {
            EXPECT_THAT(damage.Notes(), ElementsAre(reading.Note));
            EXPECT_EQ(log.Errors.size(), 1);
        } else {
            EXPECT_THAT(damage.Notes(), IsEmpty());
        }
    }

    SaveDamage damage;
    LogCapture log;
    const SavedPart part = SavedPart::Of(save, "ModX", damage);
    EXPECT_EQ(part.GetLong("Long"), 9223372036854775807);
    EXPECT_EQ(part.GetLong("Big"), std::nullopt);
    EXPECT_EQ(part.GetBool("Text"), std::nullopt);
    EXPECT_EQ(damage.Notes().size(), 2);
}

TEST(SavedPart, NamesThePlaceBelowItsModule) {
    SaveDamage damage;
    LogCapture log;
    const JObject save = JObject::Parse(R"({"ModX": {"Map": {"3": {"Days": [1, "x"]}}}, "ModY": [1]})");
    const SavedPart days = SavedPart::Of(save, "ModX", damage).Object("Map").Object("3").List("Days");
    EXPECT_THAT(days.Names(), ElementsAre("0", "1"));
    EXPECT_EQ(days.Int("0"), 1);
    EXPECT_EQ(days.Int("1", -1), -1);
    EXPECT_EQ(days.Int("2", -1), -1);
    EXPECT_THAT(SavedPart::Of(save, "ModY", damage).Names(), IsEmpty());
    EXPECT_THAT(damage.Notes(), ElementsAre("ModX.Map.3.Days.1: the text \"x\" is not a whole number",
                                            "ModY: a list is not an object"));
}

// Every name that the modules leave alone is noted once they have started, but not inside a part that was
// noted as a whole, which was not read at all.
TEST(SavedPart, NotesTheNamesThatNobodyReads) {
    SaveDamage damage;
    LogCapture log;
    const JObject save = JObject::Parse(R"({"ModX": {"Coins": 5, "Cions": 6, "Copy": 1,
        "Map": {"1": {"On": true, "Of": 2}, "2": {"On": true}, "3": 4},
        "Lost": {"Inner": 1}, "List": [{"A": 1, "B": 2}]}})");
    const SavedPart part = SavedPart::Of(save, "ModX", damage);
    EXPECT_EQ(part.Int("Coins"), 5);
    part.Pass({"Copy"});
    const SavedPart map = part.Object("Map");
    EXPECT_TRUE(map.Object("1").Bool("On"));
    EXPECT_EQ(map.GetObject("3"), std::nullopt);
    part.Note("Lost", "cannot be read");
    EXPECT_EQ(part.List("List").Object("0").Int("A"), 1);
    damage.NoteUnread();
    EXPECT_THAT(damage.Notes(),
                ElementsAre("ModX.Map.3: a number is not an object", "ModX.Lost: cannot be read",
                            "ModX.Cions: is no name that the game reads",
                            "ModX.List.0.B: is no name that the game reads",
                            "ModX.Map.2: is no name that the game reads",
                            "ModX.Map.1.Of: is no name that the game reads"));
}

// Records, pieces and items are kept under their numbers as the game writes them. Another spelling of a
// number is read only where no member has the game's own, and is noted either way.
TEST(SavedPart, ReadsEachNumberedMemberOnceUnderTheGamesSpelling) {
    SaveDamage damage;
    LogCapture log;
    const JObject save =
        JObject::Parse(R"({"ModX": {"06": 1, "6": 2, "07": 3, "+7": 4, " 8": 5, "x": 6, "-2": 7, "9": 8}})");
    std::vector<std::string> given;
    for (const auto& [name, number] : SavedPart::Of(save, "ModX", damage).NumberedMembers())
        given.push_back(fmt::format("{}={}", name, number ? std::to_string(*number) : "none"));
    EXPECT_THAT(given, ElementsAre("6=6", "07=7", " 8=8", "x=none", "-2=-2", "9=9"));
    EXPECT_THAT(damage.Notes(),
                ElementsAre("ModX.06: is not how the game writes the number 6, and is passed over for \"6\"",
                            "ModX.07: is not how the game writes the number 7, and is read as it",
                            "ModX.+7: is not how the game writes the number 7, and is passed over for \"07\"",
                            "ModX. 8: is not how the game writes the number 8, and is read as it"));
}

// What the game keeps at 0 or more is never read below it, so that a damaged save takes nothing from the
// player.
TEST(SavedPart, ReadsAnAmountBelowZeroAsZero) {
    SaveDamage damage;
    LogCapture log;
    const JObject save = JObject::Parse(R"({"ModX": {"Coins": -100, "None": 0, "Some": 5, "Count": -3,
        "Text": "-2", "Word": "many"}})");
    const SavedPart part = SavedPart::Of(save, "ModX", damage);
    EXPECT_EQ(part.GetAmount("Coins"), 0);
    EXPECT_EQ(part.GetAmount("None"), 0);
    EXPECT_EQ(part.Amount("Some", 7), 5);
    EXPECT_EQ(part.Amount("Missing", 7), 7);
    EXPECT_EQ(part.GetLongAmount("Count"), 0);
    EXPECT_EQ(part.Amount("Text", 7), 0);
    EXPECT_EQ(part.Amount("Word", 7), 7);
    EXPECT_THAT(
        damage.Notes(),
        ElementsAre("ModX.Coins: -100 is below 0, where the game keeps no less than 0, and reads as 0",
                    "ModX.Count: -3 is below 0, where the game keeps no less than 0, and reads as 0",
                    "ModX.Text: -2 is below 0, where the game keeps no less than 0, and reads as 0",
                    "ModX.Word: the text \"many\" is not a whole number"));
}

}  // namespace
}  // namespace tallygrid
