#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/tabledb/json_lite_db.h"

namespace tallygrid {

// One row of a content table while it is read. A cell that is missing or of the wrong kind throws a
// `LoadError` that names its column.
class TableRow {
public:
    explicit TableRow(const TableReader& reader) : _reader(reader) {}

    bool Has(std::string_view column) const;

    JToken Cell(std::string_view column) const;
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;
    std::string Text(std::string_view column) const;

    // The title in the interface language, or from `otherwise` when the tables do not have that language.
    std::string Title(std::string_view otherwise = "Title_en") const;

private:
    const TableReader& _reader;
};

// Hands `read` each row in turn. A failure becomes a `LoadError` that names the table and the row.
void ForEachRow(const JsonLiteDB& db, std::string_view table,
                const std::function<void(const TableRow&)>& read);

}  // namespace tallygrid
