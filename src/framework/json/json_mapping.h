#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/platform/date_time.h"
#include "framework/json/json_members.h"
#include "framework/json/json_reader.h"

// What the reading and the writing half of `JsonMapper` share: the kinds of type, and the custom conversions.
namespace tallygrid::json_mapping {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept OwningPointer = std::same_as<T, std::shared_ptr<typename T::element_type>> ||
    std::same_as<T, std::unique_ptr<typename T::element_type>>;

template <class T>
concept Nullable = Optional<T> || OwningPointer<T>;

template <class T>
concept Text = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

template <class T>
concept Character = std::same_as<T, char> || std::same_as<T, char16_t>;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !Character<T>;

template <class T>
concept Map = std::ranges::range<T> && requires {
    typename T::mapped_type;
};

template <class T>
concept List = std::ranges::range<T> && !Text<T> && !Map<T>;

// A class whose data would be lost without a word if it were taken for a record without members.
template <class T>
concept Undescribed =
    std::is_class_v<T> && !std::is_empty_v<T> && !std::ranges::range<T> && !JsonMembers<T>::IsDescribed;

template <class T>
using ExporterFunc = std::function<void(const T& value, JsonWriter& writer)>;

template <class Json, class Value>
using ImporterFunc = std::function<Value(const Json& json)>;

// Functions by their own type, which tells what they convert.
class ConversionTable {
public:
    template <class Function>
    void Store(Function function) {
        _functions[typeid(Function)] = std::move(function);
    }

    template <class Function>
    const Function* Find() const {
        const auto found = _functions.find(typeid(Function));
        return found == _functions.end() ? nullptr : std::any_cast<Function>(&found->second);
    }

    void Clear() { _functions.clear(); }

private:
    std::map<std::type_index, std::any> _functions;
};

ConversionTable& CustomExporters();
ConversionTable& CustomImporters();

// Dates are written as "12/31/2025 23:59:00". They are read in that form or as "2025-12-31 23:59:00", with or
// without the seconds or the whole time.
std::string DateTimeText(DateTime moment);
DateTime ParseDateTime(const std::string& text);

std::string CharacterText(char16_t character);
char16_t ParseCharacter(std::string_view text);

// Moves the reader to the last token of the value that starts at its current token.
void SkipValue(JsonReader& reader);

void CheckWriteDepth(int depth, std::string_view type);
void CheckReadDepth(int depth);

[[noreturn]] void FailUndescribed(std::string_view type);
[[noreturn]] void FailToAssignNull(std::string_view type);
[[noreturn]] void FailToAssign(const JsonTokenValue& value, std::string_view type);
[[noreturn]] void FailAsArray(std::string_view type);
[[noreturn]] void FailAtMember(std::string_view type, std::string_view name);
[[noreturn]] void FailAtKey(std::string_view type, std::string_view name);
[[noreturn]] void FailAtDuplicateKey(std::string_view name);
[[noreturn]] void FailWithOverflow(std::string_view type);

}  // namespace tallygrid::json_mapping
