/*
 * Turns drawings written as text into levels, through the same level maker that serves a table
 * row. One drawing is checked for its answer, its picture and its path, and a list of faulty ones
 * for the file and line named in each complaint.
 */
#include "content/levels/drawings.h"

#include "content/levels/level_maker.h"
#include "content/step_fixture.h"

namespace tallygrid::content {
namespace {

constexpr Pixel Red{255, 0, 0, 255};

Level MakeDrawnLevel(const std::filesystem::path& content) {
    // The place given here is what a complaint about the row itself reports, as in "Level.csv:2".
    Row row({"Level.csv", 2});
    row.Set("ID", 1);
    row.Set("Size", 5);
    row.Set("Subject", "thing");
    row.Set("Glyph", "drawn");
    return LevelMaker(content / "drawings.txt").Make(row);
}

TEST(Drawings, CapitalsAreFilledAndSmallLettersOnlyColoured) {
    const TempFolder content;
    WriteFile(content / "drawings.txt", "colour R ff0000\ndrawing thing\nRRRRR\nRr..R\nR...R\nRRRRR\nR....");
    const Level level = MakeDrawnLevel(content.Path());

    EXPECT_EQ(level.Answer.Text(), "TTTTToTUUUToTUUUToTTTTToTUUUU");
    // This cell is a small r: it shows the colour but is not filled in the answer. The dots get
    // another colour, which is opaque as well.
    EXPECT_EQ(level.Picture.At(1, 1), Red);
    EXPECT_NE(level.Picture.At(2, 1), Red);
    EXPECT_EQ(level.Picture.At(2, 1).A, 255);

    Level changed = level;
    // The six hexadecimal digits of the path depend on the answer, so flipping a single cell gives
    // another path.
    changed.Answer.Flip(4, 4);
    EXPECT_THAT(level.Path(), testing::MatchesRegex("thing_5_[0-9a-f]{6}"));
    EXPECT_NE(changed.Path(), level.Path());
}

TEST(Drawings, PointAtEachMistake) {
    const std::pair<std::string, const char*> cases[] = {
        {"colour G 00ff", "drawings.txt:2: a colour needs"},
        {"RRRRR", "drawings.txt:2: expected a colour or a drawing"},
        {"drawing thing\nRRR\nRRR", "drawings.txt:2: a drawing must be a square"},
        {"drawing thing\nRR\nRRR", "drawings.txt:4: expected a row of 2 cells"},
        {"drawing thing\nRR\nRG", "drawings.txt:4: there is no colour G"},
        {"drawing thing\nR\ndrawing thing\nR", "drawings.txt:4: this subject is drawn twice"},
        {"drawing thing\nRR\nR.", "Level.csv:2: there is no drawing of this subject and size"},
        {"drawing thing\nR....\n.R...\n.....\nRRRRR\nRRRRR", "drawings.txt:2: the grid cannot be solved"},
        {"drawing thing\nRRRRR\nR....\n.....\n.....\n.....", "drawings.txt:2: 25% to 80%"},
        {"drawing thing\nRRRRR\nRRRRR\nRRRRR\nRRRRR\nR....", "drawings.txt:2: 25% to 80%"},
    };
    for (const auto& [source, complaint] : cases) {
        StepFixture step([](const Folders& folders) { MakeDrawnLevel(folders.Content); });
        step.Write("drawings.txt", "colour R ff0000\n" + source);
        EXPECT_THAT(step.Run(), testing::HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace tallygrid::content
