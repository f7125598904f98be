/*
 * Reads table cells by column name and turns a failure into an error that says where it happened.
 * ForEachRow puts the table and row in front and the typed readers put the column, so a message
 * reads from the outside in, such as "table Item, row 3: ID: the column is missing".
 */
#include "game/loading/table_row.h"

#include <fmt/core.h>

#include "framework/localization/localization.h"
#include "game/loading/load_error.h"

namespace tallygrid {
namespace {

template <class Value>
Value Convert(const JToken& cell, std::string_view column, Value (JToken::*as)() const) {
    // Cell has already run when this is entered, so only a failed conversion gets the column added
    // here, and a missing column is named once.
    return ReadingAt(column, [&] { return (cell.*as)(); });
}

}  // namespace

bool TableRow::Has(std::string_view column) const {
    return static_cast<bool>(_reader[column]);
}

JToken TableRow::Cell(std::string_view column) const {
    if (!Has(column)) throw LoadError(fmt::format("{}: the column is missing", column));
    return _reader[column];
}

int TableRow::Int(std::string_view column) const {
    return Convert(Cell(column), column, &JToken::AsInt);
}

float TableRow::Float(std::string_view column) const {
    return Convert(Cell(column), column, &JToken::AsFloat);
}

std::string TableRow::Text(std::string_view column) const {
    return Convert(Cell(column), column, &JToken::AsString);
}

std::string TableRow::Title(std::string_view otherwise) const {
    switch (Localization::Language()) {
        case LanguageEnum::zh: return Text("Title_zh");
        case LanguageEnum::zht: return Text("Title_zht");
        case LanguageEnum::en: return Text("Title_en");
        default: return Text(otherwise);
    }
}

void ForEachRow(const JsonLiteDB& db, std::string_view table,
                const std::function<void(const TableRow&)>& read) {
    TableReader reader = db.At(table).GetReader();
    for (int number = 1; reader.Read(); ++number) {
        // The row refers to the reader, which moves on with each Read, so a callback must not keep
        // the row itself.
        ReadingAt(fmt::format("table {}, row {}", table, number), [&] { read(TableRow(reader)); });
    }
}

}  // namespace tallygrid
