/*
 * Loads comma-separated tables into rows of named text cells, and converts a cell only when it is
 * read. ReadTable checks the shape of a table and its IDs; the kind and range of other cells come
 * to light later, when a caller asks through Int, Decimal or their relatives. Each row carries its
 * place, so those late errors still point at the source line.
 */
#include "content/tables/source_table.h"

#include <cmath>

#include <fmt/format.h>

#include "content/source_lines.h"
#include "engine/platform/plain_text.h"

namespace tallygrid::content {

const std::string& Row::Text(const std::string& column) const {
    const auto cell = _cells.find(column);
    // An empty cell is stored without complaint and counts as missing only here, so a column that
    // nobody reads may have gaps.
    if (cell == _cells.end() || cell->second.empty()) throw ContentError(_place, column + " is missing");
    return cell->second;
}

int Row::Int(const std::string& column) const {
    return ParseInt(Text(column), _place);
}

int Row::IntBetween(const std::string& column, int least, int most) const {
    const int number = Int(column);
    Require(number >= least && number <= most, fmt::format("{} must be from {} to {}", column, least, most));
    return number;
}

double Row::Decimal(const std::string& column) const {
    return ParseDecimal(Text(column));
}

// "3|5|8" gives three numbers, while "3||8" throws for its empty part. The result has at least one
// number, because Text refuses an empty cell.
std::vector<int> Row::Ints(const std::string& column) const {
    std::vector<int> numbers;
    for (const std::string& part : Split(Text(column), '|')) numbers.push_back(ParseInt(part, _place));
    return numbers;
}

std::vector<double> Row::Decimals(const std::string& column) const {
    std::vector<double> numbers;
    for (const std::string& part : Split(Text(column), '|')) numbers.push_back(ParseDecimal(part));
    return numbers;
}

void Row::Require(bool holds, std::string_view rule) const {
    if (!holds) throw ContentError(_place, rule);
}

double Row::ParseDecimal(std::string_view text) const {
    const std::optional<double> number = plain_text::ParseNumber<double>(text);
    // Require throws when there is no number, so the dereference below is reached only with one.
    // Infinity and NaN are refused here.
    Require(number && std::isfinite(*number), fmt::format("\"{}\" is not a number", text));
    return *number;
}

Table ReadTable(const std::filesystem::path& file) {
    const std::vector<SourceLine> lines = ReadLines(file);
    if (lines.size() < 2) throw ContentError({file}, "a table needs column names and at least one row");
    const std::vector<std::string> columns = Split(lines.front().Text, ',');

    Table table;
    for (int id = 1; id < std::ssize(lines); ++id) {
        // The reference holds only until the next emplace_back may move the rows, so it is not
        // kept beyond this pass.
        Row& row = table.emplace_back(lines[id].At);
        const std::vector<std::string> cells = Split(lines[id].Text, ',');
        // Cells cannot be quoted, so a comma inside a text adds a cell and fails here. The count
        // must match before the cells are paired with names by index.
        row.Require(cells.size() == columns.size(),
                    fmt::format("the row has {} cells for {} columns", cells.size(), columns.size()));
        for (size_t index = 0; index < cells.size(); ++index) row.Set(columns[index], cells[index]);
        row.Require(row.Int("ID") == id, fmt::format("ID must be {}", id));
    }
    return table;
}

Tables ReadTables(const std::filesystem::path& content) {
    Tables tables;
    for (const std::string name : {"Puzzle", "Level", "Level_Picture", "Level_Pro", "Level_Adventure",
                                   "Jigsaw", "Activity_Picture", "Activity_Pro", "Activity_Adventure",
                                   "Box_Adventure", "Item", "WeeklyTask", "Balance", "OfflineIAP"}) {
        tables[name] = ReadTable(content / "tables" / (name + ".csv"));
    }
    return tables;
}

}  // namespace tallygrid::content
