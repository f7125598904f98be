#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/core/saved_part.h"

// A module lists its plain saved fields once, as calls of `field(name, variable, default)`, and runs that
// list with a reader to load them and with a writer to save them.
namespace tallygrid {

// A field that the game never sets below zero, such as an amount or a count.
struct Amount {
    int& Field;
};

// A member that is missing or cannot be read gives the default; see `SavedPart`.
class FieldReader {
public:
    explicit FieldReader(SavedPart saved) : _saved(std::move(saved)) {}

    void operator()(std::string_view name, bool& field, bool def) const { field = _saved.Bool(name, def); }
    void operator()(std::string_view name, int& field, int def) const { field = _saved.Int(name, def); }
    void operator()(std::string_view name, Amount field, int def) const {
        field.Field = _saved.Amount(name, def);
    }
    void operator()(std::string_view name, std::int64_t& field, std::int64_t def) const {
        field = _saved.Long(name, def);
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view name, Enum& field, Enum def) const { field = _saved.Read(name, def); }

private:
    const SavedPart _saved;
};

class FieldWriter {
public:
    explicit FieldWriter(JObject saved) : _saved(std::move(saved)) {}

    void operator()(std::string_view name, const auto& field, const auto& /*def*/) {
        _saved.Add(name, field);
    }
    void operator()(std::string_view name, Amount field, int /*def*/) { _saved.Add(name, field.Field); }

private:
    JObject _saved;
};

}  // namespace tallygrid
