#include "framework/json/json_mapping.h"

#include <array>
#include <regex>

#include <fmt/format.h>

#include "engine/platform/utf8.h"
#include "framework/json/json_node.h"
#include "framework/types/type_name.h"

namespace tallygrid::json_mapping {
namespace {

constexpr int MaxNestingDepth = 100;

// A token's value and the name of its type.
struct Spelling {
    std::pair<std::string, std::string_view> operator()(std::monostate) const { return {"", "null"}; }
    std::pair<std::string, std::string_view> operator()(const std::string& text) const {
        return {text, "string"};
    }

    template <class Scalar>
    std::pair<std::string, std::string_view> operator()(Scalar value) const {
        return {fmt::to_string(value), TypeName<Scalar>()};
    }
};

}  // namespace

ConversionTable& CustomExporters() {
    static ConversionTable table;
    return table;
}

ConversionTable& CustomImporters() {
    static ConversionTable table;
    return table;
}

std::string DateTimeText(DateTime moment) {
    return moment.Format("MM/dd/yyyy HH:mm:ss");
}

DateTime ParseDateTime(const std::string& text) {
    static const std::regex form(
        R"((?:(\d\d?)/(\d\d?)/(\d{4})|(\d{4})-(\d\d?)-(\d\d?))(?:[ T](\d\d?):(\d\d)(?::(\d\d))?)?)");
    std::smatch match;
    if (!std::regex_match(text, match, form)) throw std::invalid_argument("Not a date and time: " + text);
    const auto field = [&](int group) { return match[group].matched ? std::stoi(match[group]) : 0; };
    const bool monthFirst = match[1].matched;
    const auto [year, month, day] = monthFirst ? std::array{3, 1, 2} : std::array{4, 5, 6};
    return DateTime(field(year), field(month), field(day), field(7), field(8), field(9));
}

std::string CharacterText(char16_t character) {
    return utf8::Encode(std::u32string(1, character));
}

char16_t ParseCharacter(std::string_view text) {
    const std::u16string units = utf8::ToUtf16(text);
    if (units.size() != 1) throw std::invalid_argument(fmt::format("Not exactly one character: {}", text));
    return units.front();
}

void SkipValue(JsonReader& reader) {
    int open = 0;
    do {
        const JsonToken token = reader.Token();
        if (token == JsonToken::ObjectStart || token == JsonToken::ArrayStart) ++open;
        if (token == JsonToken::ObjectEnd || token == JsonToken::ArrayEnd) --open;
    } while (open > 0 && reader.Read());
}

void CheckWriteDepth(int depth, std::string_view type) {
    if (depth <= MaxNestingDepth) return;
    throw JsonException(
        fmt::format("Max allowed object depth reached while trying to export from type {}", type));
}

void CheckReadDepth(int depth) {
    JsonNode::CheckDepth(depth);
}

void FailUndescribed(std::string_view type) {
    throw JsonException(fmt::format("Type {} has neither a DescribeJson nor a registered conversion", type));
}

void FailToAssignNull(std::string_view type) {
    throw JsonException(fmt::format("Can't assign null to an Instance of type {}", type));
}

void FailToAssign(const JsonTokenValue& value, std::string_view type) {
    const auto [text, valueType] = std::visit(Spelling(), value);
    throw JsonException(fmt::format("Can't assign value '{}' (type {}) to type {}", text, valueType, type));
}

void FailAsArray(std::string_view type) {
    throw JsonException(fmt::format("Type {} can't act as an array", type));
}

void FailAtMember(std::string_view type, std::string_view name) {
    throw JsonException(fmt::format("The type {} doesn't have the property '{}'", type, name));
}

void FailAtKey(std::string_view type, std::string_view name) {
    throw std::invalid_argument(fmt::format("'{}' is not a key of type {}", name, type));
}

void FailAtDuplicateKey(std::string_view name) {
    throw std::invalid_argument(fmt::format("The key '{}' is already in the map", name));
}

void FailWithOverflow(std::string_view type) {
    throw std::overflow_error(fmt::format("The value does not fit type {}", type));
}

}  // namespace tallygrid::json_mapping
