#include "framework/json/json_exception.h"

#include <array>

#include <fmt/format.h>

namespace tallygrid {
namespace {

constexpr std::array KindNames = {"None", "Null", "Bool", "Number", "String", "Object", "Array"};

}  // namespace

JInvalidTypeException::JInvalidTypeException(std::string_view operation, JType type, std::string_view name)
    : JsonException(fmt::format(R"(Try to do {}() on {} token! (name="{}"))", operation,
                                KindNames.at(static_cast<std::size_t>(type)), name)) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(int index, int count, std::string_view name)
    : JsonException(fmt::format(R"(Index {} out of array range! (count={},name="{}"))", index, count, name)) {
}

}  // namespace tallygrid
