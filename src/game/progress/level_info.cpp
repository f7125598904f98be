#include "game/progress/level_info.h"

#include "game/loading/saved_fields.h"
#include "game/progress/content_tables.h"

namespace tallygrid {
namespace {

void Flags(auto& level, auto&& field) {
    field("isCompleted", level.isCompleted, false);
    field("isResolving", level.isResolving, false);
    field("isRewarded", level.isRewarded, false);
    field("isFirstEnter", level.isFirstEnter, false);
    field("isHintOpen", level.isHintOpen, false);
}

LevelInfo::CellRow ReadCellRow(const JToken& saved) {
    if (!saved.IsArray()) return std::nullopt;
    return saved.AsArray().ToList([](const JToken& cell) { return cell.GetInt().value_or(0); });
}

std::optional<std::vector<bool>> ReadHintFlags(const JToken& saved) {
    if (!saved.IsArray()) return std::nullopt;
    return saved.AsArray().ToList([](const JToken& flag) { return flag.GetBool().value_or(false); });
}

}  // namespace

// The tutorial starts its level before any tile of the catalogue has been shown.
LevelInfo::LevelInfo(const LevelData& data)
    : LevelIndex(data.ID), PuzzleIndex(data.ID == ContentTables::GuideLevelIndex ? 1 : 0), Data(&data) {}

void LevelInfo::InitInfo(const SavedPart& json) {
    LevelName = json.GetString("LevelName");
    Flags(*this, FieldReader(json));
    if (LevelName != Data->Path) return;

    if (const JArray rows = json.Json()["BlockState"].GetArray()) blockState = rows.ToList(ReadCellRow);
    row_TipState = ReadHintFlags(json.Json()["Row_TipState"]);
    col_TipState = ReadHintFlags(json.Json()["Col_TipState"]);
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
