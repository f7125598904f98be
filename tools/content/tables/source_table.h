#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_error.h"

namespace tallygrid::content {

// One row of a table's source. Every read throws a ContentError for the row if the column is missing, or its
// cell is empty or of another kind.
class Row {
public:
    explicit Row(Place place) : _place(std::move(place)) {}

    const Place& At() const { return _place; }

    const std::string& Text(const std::string& column) const;
    int Int(const std::string& column) const;
    int IntBetween(const std::string& column, int least, int most) const;
    double Decimal(const std::string& column) const;
    // The parts of a cell between its "|" signs.
    std::vector<int> Ints(const std::string& column) const;
    std::vector<double> Decimals(const std::string& column) const;

    void Set(const std::string& column, std::string text) { _cells[column] = std::move(text); }
    void Set(const std::string& column, int number) { Set(column, std::to_string(number)); }

    // Throws a ContentError for the row unless the rule holds.
    void Require(bool holds, std::string_view rule) const;

private:
    double ParseDecimal(std::string_view text) const;

    Place _place;
    std::map<std::string, std::string> _cells;
};

using Table = std::vector<Row>;

// The tables by name, which is that of their file.
using Tables = std::map<std::string, Table>;

// Reads a line of column names and at least one row, the cells separated by commas. The column "ID" must
// count up from 1.
Table ReadTable(const std::filesystem::path& file);

// Reads all tables from the content folder.
Tables ReadTables(const std::filesystem::path& content);

}  // namespace tallygrid::content
