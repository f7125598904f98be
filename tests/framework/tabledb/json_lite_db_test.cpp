/*
 * Loads tables of named columns from JSON and walks their rows with a reader. The reader stands
 * before the first row until Read is called, and off the rows, or at an unknown column, it gives
 * an empty value and does not throw.
 */
#include "framework/tabledb/json_lite_db.h"

#include "support/throws.h"

namespace tallygrid {
namespace {

// The names come from "Columes" here, and the 0 in "Columns" is passed over. The first row is
// longer than the names and the second shorter.
constexpr std::string_view Document =
    R"({"Level": {"Columns": 0, "Columes": ["Size", "ID"], "Values": [[5, 1, "extra"], [8]]}})";

TEST(JsonLiteDB, AReaderWalksRowsAndGivesNothingOffThem) {
    JsonLiteDB db;
    EXPECT_FALSE(db.Inited());
    db.Load(Document);
    EXPECT_TRUE(db.Inited());
    EXPECT_FALSE(db["Puzzle"]);
    TableReader reader = db.At("Level").GetReader();
    EXPECT_THAT(reader.Columns(), testing::ElementsAre("Size", "ID"));
    EXPECT_FALSE(reader["ID"]);

    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["ID"].AsInt(), 1);
    // A cell beyond the named columns can still be reached by its index.
    EXPECT_EQ(reader[2].AsString(), "extra");
    EXPECT_FALSE(reader["Unknown"]);

    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.ToString(), "[8]");
    EXPECT_FALSE(reader["ID"]);

    EXPECT_FALSE(reader.Read());
    EXPECT_FALSE(reader["Size"]);
}

TEST(JsonLiteDB, ABadTableLeavesTheDatabaseEmpty) {
    for (const std::string table :
         {"1", R"({"Values": []})", R"({"Columns": ["A"]})", R"({"Columns": [1], "Values": []})",
          R"({"Columns": ["A", "A"], "Values": []})", R"({"Columns": ["A"], "Values": [1]})"}) {
        JsonLiteDB db;
        // Loaded first, so that the failing load must clear the old tables too, along with the
        // valid "Level" that comes before the bad table.
        db.Load(Document);
        EXPECT_THROW(db.Load(R"({"Level": {"Columns": [], "Values": []}, "Bad": )" + table + "}"),
                     JsonException)
            << table;
        EXPECT_FALSE(db["Level"]);
        EXPECT_FALSE(db.Inited());
    }
}

}  // namespace
}  // namespace tallygrid
