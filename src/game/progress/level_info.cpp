#include "game/progress/level_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/loading/saved_fields.h"
#include "game/progress/content_tables.h"

namespace tallygrid {
namespace {

// "1 cell", "2 cells".
std::string Counted(size_t count, std::string_view thing) {
    return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

void Flags(auto& level, auto&& field) {
    field("isCompleted", level.isCompleted, false);
    field("isResolving", level.isResolving, false);
    field("isRewarded", level.isRewarded, false);
    field("isFirstEnter", level.isFirstEnter, false);
    field("isHintOpen", level.isHintOpen, false);
}

// The states that a cell is saved in: empty, filled, crossed and crossed by the game, each also with the mark
// of a cell that the difficulty reducer set.
bool IsCellState(int code) {
    constexpr int ReducerMark = 0x400;
    constexpr int LastState = 3;
    const int state = code & ~ReducerMark;
    return code >= 0 && state <= LastState;
}

// A cell in no state that the board knows would stay empty under every tap, so it is read as empty.
int ReadCell(const SavedPart& cells, const std::string& cell) {
    const int code = cells.Int(cell);
    if (IsCellState(code)) return code;
    cells.Note(cell, fmt::format("{} is no state of a cell", code));
    return 0;
}

// A row that is no list is read as an empty one, and one of another length as far as it goes, with empty
// cells after it: so the rows after it and the board as a whole are still restored.
std::vector<int> ReadCellRow(const SavedPart& rows, const std::string& row, int side) {
    std::vector<int> codes(side, 0);
    const std::optional<SavedPart> cells = rows.GetList(row);
    if (!cells) return codes;
    const std::vector<std::string> names = cells->Names();
    for (int cell = 0; cell < std::min<int>(std::ssize(names), side); ++cell)
        codes[cell] = ReadCell(*cells, names[cell]);
    if (std::ssize(names) != side)
        rows.Note(row, fmt::format("{} where the level has {}", Counted(names.size(), "cell"), side));
    return codes;
}

// Rows beyond the level's side are dropped, and missing ones are empty.
std::vector<LevelInfo::CellRow> ReadBoard(const SavedPart& json, const SavedPart& rows, int side) {
    std::vector<LevelInfo::CellRow> board;
    for (const std::string& row : rows.Names()) {
        if (std::ssize(board) < side) board.push_back(ReadCellRow(rows, row, side));
    }
    if (std::ssize(board) != std::ssize(rows.Names()) || std::ssize(board) < side) {
        json.Note("BlockState",
                  fmt::format("{} where the level has {}", Counted(rows.Names().size(), "row"), side));
        board.resize(side, std::vector<int>(side, 0));
    }
    return board;
}

// Flags that are there but are no list of one for each line are read as no hint on any line of the level.
std::optional<std::vector<bool>> ReadHintFlags(const SavedPart& json, std::string_view name, int side) {
    if (!json.Has(name)) return std::nullopt;
    const std::optional<SavedPart> flags = json.GetList(name);
    if (!flags) return std::vector<bool>(side, false);
    std::vector<bool> read;
    for (const std::string& line : flags->Names()) read.push_back(flags->Bool(line));
    if (std::ssize(read) == side) return read;
    json.Note(name, fmt::format("{} where the level has {} lines", Counted(read.size(), "flag"), side));
    return std::vector<bool>(side, false);
}

// Without the name of its picture, a board is taken for the level's when each of its lists has one entry for
// each line of the level.
bool FitsTheLevel(const SavedPart& quiet, int side) {
    const auto isOfSide = [side](const std::optional<SavedPart>& list) {
        return list && std::ssize(list->Names()) == side;
    };
    for (const std::string_view name : {"BlockState", "Row_TipState", "Col_TipState"}) {
        if (quiet.Has(name) && !isOfSide(quiet.GetList(name))) return false;
    }
    if (const std::optional<SavedPart> rows = quiet.GetList("BlockState")) {
        for (const std::string& row : rows->Names()) {
            if (!isOfSide(rows->GetList(row))) return false;
        }
    }
    return true;
}

// Only a level that was started or won is saved. When the flag that said which cannot be read (it is missing,
// null or no bool), the other one tells, and when neither can, the level is taken as started: so the record
// and its board are saved again. The game writes both flags, so a missing one is noted here too.
void KeepWhenItsStateIsDamaged(LevelInfo& level, const SavedPart& json) {
    if (level.isCompleted || level.isResolving) return;
    const SavedPart quiet(json.Json());
    const auto isDamaged = [&](std::string_view flag) { return !quiet.GetBool(flag); };
    for (const std::string_view flag : {"isCompleted", "isResolving"}) {
        if (!quiet.Has(flag) && !quiet.Json()[flag].IsNull()) json.Note(flag, "is missing");
    }
    if (isDamaged("isCompleted") && quiet.GetBool("isResolving") == false) {
        level.isCompleted = true;
    } else if (isDamaged("isCompleted") || isDamaged("isResolving")) {
        level.isResolving = true;
    }
}

}  // namespace

// The tutorial starts its level before any tile of the catalogue has been shown.
LevelInfo::LevelInfo(const LevelData& data)
    : LevelIndex(data.ID), PuzzleIndex(data.ID == ContentTables::GuideLevelIndex ? 1 : 0), Data(&data) {}

void LevelInfo::InitInfo(const SavedPart& json) {
    // The game writes the name of the picture with every record, so one that is missing beside a board is
    // noted.
    const SavedPart quiet(json.Json());
    const bool hasBoard = quiet.Has("BlockState") || quiet.Has("Row_TipState") || quiet.Has("Col_TipState");
    if (hasBoard && !quiet.Has("LevelName") && !quiet.Json()["LevelName"].IsNull())
        json.Note("LevelName", "is missing");
    LevelName = json.GetString("LevelName");
    Flags(*this, FieldReader(json));
    KeepWhenItsStateIsDamaged(*this, json);
    // A content update gave the level another picture, so the board no longer belongs to it. Where the name
    // cannot be read, the record's key still names the level, and a board of its side is taken for its own.
    const bool isOtherPicture = LevelName ? *LevelName != Data->Path : !FitsTheLevel(quiet, Data->Size);
    if (isOtherPicture) return json.Pass({"BlockState", "Row_TipState", "Col_TipState"});
    if (!LevelName && hasBoard)
        json.Note("LevelName", "cannot be read, and the board is restored, as its lines fit the level");

    // A board that is no list is noted, and the level starts afresh.
    if (const std::optional<SavedPart> rows = json.GetList("BlockState"))
        blockState = ReadBoard(json, *rows, Data->Size);
    row_TipState = ReadHintFlags(json, "Row_TipState", Data->Size);
    col_TipState = ReadHintFlags(json, "Col_TipState", Data->Size);
}

JObject LevelInfo::ToJson() const {
    JObject json{{"LevelName", Data->Path}};
    Flags(*this, FieldWriter(json));
    if (blockState) json.Add("BlockState", JToken::Create(*blockState));
    if (row_TipState) json.Add("Row_TipState", JToken::Create(*row_TipState));
    if (col_TipState) json.Add("Col_TipState", JToken::Create(*col_TipState));
    return json;
}

void LevelInfo::ClearSaveData() {
    blockState.reset();
    row_TipState.reset();
    col_TipState.reset();
}

}  // namespace tallygrid
