/*
 * Turns the content tables of the JSON database into typed rows and lists them for the rest of the
 * game. One template does the reading for the whole set: the row type's own `Read` parses a row,
 * and its ID becomes the key in the matching map. The getters then give pointers to those stored
 * rows, so the tables have to be loaded before a getter is of use.
 */
#include "game/progress/content_tables.h"

#include "game/loading/load_error.h"
#include "game/loading/table_row.h"

namespace tallygrid {
namespace {

template <class Row>
void ReadTable(const JsonLiteDB& db, std::string_view table, OrderedMap<int, Row>& rows) {
    const int rowCount = db.At(table).RowsCount();
    ForEachRow(db, table, [&](const TableRow& cells) {
        Row row = Row::Read(cells);
        const int id = row.ID;
        // Among distinct IDs this bound also rules out gaps: with 3 rows, an ID of 4 throws, which
        // leaves just 1, 2 and 3.
        if (id < 1 || id > rowCount) throw LoadError(fmt::format("ID: {} is outside 1 to {}", id, rowCount));
        rows.Add(id, std::move(row));
    });
}

}  // namespace

// A bad row ends the load by its exception, with the tables read before it already filled.
void ContentTables::InitJsonLiteDB(const JsonLiteDB& db) {
    ReadTable(db, "Puzzle", PuzzleDatas);
    ReadTable(db, "Level", LevelDatas);
    ReadTable(db, "Level_Picture", LevelPictureDatas);
    ReadTable(db, "Level_Pro", LevelProDatas);
    ReadTable(db, "Level_Adventure", LevelAdventureDatas);
    ReadTable(db, "Jigsaw", JigsawDatas);
    ReadTable(db, "Activity_Picture", ActivityPictureDatas);
    ReadTable(db, "Activity_Pro", ActivityProDatas);
    ReadTable(db, "Activity_Adventure", ActivityAdventureDatas);
    ReadTable(db, "Box_Adventure", AdventureBoxDatas);
}

std::vector<const PuzzleData*> ContentTables::GetAllPuzzleData() const {
    return PuzzleDatas.Values();
}

std::vector<const JigsawData*> ContentTables::GetAllJigsawData() const {
    return JigsawDatas.Values();
}

std::vector<const ActivityPictureData*> ContentTables::GetAllActivityPictureData() const {
    return ActivityPictureDatas.Values();
}

std::vector<const ActivityProData*> ContentTables::GetAllActivityProData() const {
    return ActivityProDatas.Values();
}

std::vector<const ActivityAdventureData*> ContentTables::GetAllActivityAdventureData() const {
    return ActivityAdventureDatas.Values();
}

std::vector<const AdventureBoxData*> ContentTables::GetAllAdventureBoxData() const {
    return AdventureBoxDatas.Values();
}

}  // namespace tallygrid
