#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/json/json.h"

// A module lists its plain saved fields once, as calls of `field(name, variable, default)`, and runs that
// list with a reader to load them and with a writer to save them.
namespace tallygrid {

// Reads leniently: a member that is missing or unusable gives the default.
class FieldReader {
public:
    explicit FieldReader(JObject saved) : _saved(std::move(saved)) {}

    void operator()(std::string_view name, bool& field, bool def) const { field = _saved[name].OptBool(def); }
    void operator()(std::string_view name, int& field, int def) const { field = _saved[name].OptInt(def); }
    void operator()(std::string_view name, std::int64_t& field, std::int64_t def) const {
        field = _saved[name].OptLong(def);
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view name, Enum& field, Enum def) const { field = _saved[name].OptEnum(def); }

private:
    const JObject _saved;
};

class FieldWriter {
public:
    explicit FieldWriter(JObject saved) : _saved(std::move(saved)) {}

    void operator()(std::string_view name, const auto& field, const auto& /*def*/) {
        _saved.Add(name, field);
    }

private:
    JObject _saved;
};

}  // namespace tallygrid
