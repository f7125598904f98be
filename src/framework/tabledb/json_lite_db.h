#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json.h"

namespace tallygrid {

// The game's content as named, read-only tables. The document has one member for each table:
// {"Level": {"Columns": ["ID", "Size"], "Values": [[1, 5], [2, 8]]}}.
//
//     for (TableReader reader = db.At("Level").GetReader(); reader.Read();) Add(reader["ID"].AsInt());
class JsonLiteDB {
public:
    class TableReader;

    // Rows are not checked against the columns. A cell that does not exist is an empty handle.
    class Table {
    public:
        explicit Table(const JObject& table);

        // The reader must not outlive the table.
        TableReader GetReader() const;

        int RowsCount() const { return static_cast<int>(_values.size()); }
        int ColumnsCount() const { return static_cast<int>(_columns.size()); }
        std::vector<std::string> Columns() const;
        // -1 when no column has that name.
        int GetColumeOrdinal(std::string_view columnName) const;

        JToken GetValue(int row, int column) const;
        JArray GetRow(int row) const;

    private:
        std::map<std::string, int, std::less<>> _columns;
        std::vector<JArray> _values;
    };

    // A forward cursor that starts before the first row. Off the rows, every cell is an empty handle.
    class TableReader {
    public:
        explicit TableReader(const Table& table) : _table(&table) {}

        // Moves to the next row; false when there is none.
        bool Read() { return ++_index < RowsCount(); }

        JToken operator[](std::string_view columnName) const;
        JToken operator[](int columnIndex) const { return _table->GetValue(_index, columnIndex); }

        int RowsCount() const { return _table->RowsCount(); }
        int ColumnsCount() const { return _table->ColumnsCount(); }
        std::vector<std::string> Columns() const { return _table->Columns(); }
        // The current row as compact JSON.
        std::string ToString() const { return _table->GetRow(_index).ToString(); }

    private:
        const Table* _table;
        int _index = -1;
    };

    // Replaces all tables. A bad document throws `JsonException` and leaves the database empty.
    void Load(const JObject& json);
    void Load(std::string_view json);
    void Reset() {
        _tables.clear();
        _inited = false;
    }
    // Whether the last load was completed.
    bool Inited() const { return _inited; }

    // Null when there is no such table.
    const Table* operator[](std::string_view tableName) const;
    // Throws `JsonException` when there is no such table.
    const Table& At(std::string_view tableName) const;

private:
    std::map<std::string, Table, std::less<>> _tables;
    bool _inited = false;
};

using TableReader = JsonLiteDB::TableReader;

}  // namespace tallygrid
