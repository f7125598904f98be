/*
 * Builds named tables from parsed JSON and serves their cells by row and column. Loading a table
 * gives each column name its position and keeps the rows as arrays; a reader turns a name into
 * that position and asks the table for the cell. A failed lookup gives -1, an empty handle or
 * null, and only `At` throws. A load destroys the old tables, so table pointers and readers taken
 * before it must not be used afterwards.
 */
#include "framework/tabledb/json_lite_db.h"

#include <fmt/format.h>

namespace tallygrid {

JsonLiteDB::Table::Table(const JObject& table) {
    // Some documents spell the member the second way.
    const JArray columns = table["Columns"].OptArray(table["Columes"].GetArray());
    if (!columns) throw JsonException("Column not exists");
    for (const JToken& column : columns) {
        // The count is taken before the name goes in, so ["ID", "Size"] gives ID 0 and Size 1.
        if (!_columns.emplace(column.AsString(), ColumnsCount()).second) {
            throw JsonException(fmt::format(R"(Two columns are named "{}")", column.AsString()));
        }
    }
    _values = table["Values"].AsArray().ToList([](const JToken& row) { return row.AsArray(); });
}

TableReader JsonLiteDB::Table::GetReader() const {
    return TableReader(*this);
}

std::vector<std::string> JsonLiteDB::Table::Columns() const {
    // The map is sorted by name, so each name is put at its ordinal to restore the document's
    // order. Ordinals run from 0 without gaps, which fills every slot.
    std::vector<std::string> names(_columns.size());
    for (const auto& [name, ordinal] : _columns) names[ordinal] = name;
    return names;
}

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view columnName) const {
    const auto found = _columns.find(columnName);
    return found == _columns.end() ? -1 : found->second;
}

JToken JsonLiteDB::Table::GetValue(int row, int column) const {
    const JArray cells = GetRow(row);
    // The range check also covers the -1 of an unknown column name and a row shorter than the
    // column list.
    return cells && column >= 0 && column < cells.Count() ? cells[column] : JToken();
}

JArray JsonLiteDB::Table::GetRow(int row) const {
    return row >= 0 && row < RowsCount() ? _values[row] : nullptr;
}

JToken TableReader::operator[](std::string_view columnName) const {
    return (*this)[_table->GetColumeOrdinal(columnName)];
}

void JsonLiteDB::Load(const JObject& json) {
    Reset();
    // The new tables are gathered aside, so an exception from a bad one leaves the database empty
    // and not half loaded.
    decltype(_tables) tables;
    for (const auto& [name, table] : json.Members()) tables.emplace(name, Table(table.AsObject()));
    _tables = std::move(tables);
    _inited = true;
}

void JsonLiteDB::Load(std::string_view json) {
    // Parsing can fail before the other overload is reached, so the old tables are dropped here
    // too.
    Reset();
    const JObject document = JObject::Parse(json);
    if (!document) throw JsonException("The table document is not a JSON object");
    Load(document);
}

const JsonLiteDB::Table* JsonLiteDB::operator[](std::string_view tableName) const {
    const auto found = _tables.find(tableName);
    return found == _tables.end() ? nullptr : &found->second;
}

const JsonLiteDB::Table& JsonLiteDB::At(std::string_view tableName) const {
    if (const Table* table = (*this)[tableName]) return *table;
    throw JsonException(fmt::format(R"(There is no table "{}")", tableName));
}

}  // namespace tallygrid
