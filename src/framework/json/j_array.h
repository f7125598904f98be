#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "framework/json/j_object.h"
#include "framework/json/j_token.h"
#include "framework/types/type_name.h"

namespace tallygrid {

// A sequence of plain values or nodes; a text or a node is not one.
template <class T>
concept JsonSequence = std::ranges::range<const T> && !std::convertible_to<const T&, JToken>;

// A handle to an array. `JArray()` is a new empty array and `JArray(nullptr)` an empty handle. Braces always
// list elements: `JArray{other}` is an array that holds `other`. An empty handle is stored as a `JNull`.
class JArray : public JCollection {
public:
    JArray();
    JArray(std::nullptr_t) : JCollection(nullptr) {}
    JArray(std::initializer_list<JToken> elements);
    explicit JArray(const JsonSequence auto& values) : JArray() { AddRange(values); }

    // The root of a text, or an empty handle when it is no array.
    static JArray Parse(std::string_view text);
    // The root of a text. When it is no array or the text is bad: a new empty array, or `def`.
    static JArray OptParse(std::string_view text);
    static JArray OptParse(std::string_view text, JArray def);

    // An array of `convert(value)` for each value.
    template <class Values, class Convert>
    static JArray From(const Values& values, Convert convert) {
        JArray array;
        for (const auto& value : values) array.Add(convert(value));
        return array;
    }

    // An array of the `ToJson` of each record, or of each record pointed to.
    template <class Records>
    static JArray From(const Records& records) {
        return From(records, [](const auto& record) {
            if constexpr (requires { record.ToJson(); }) {
                return record.ToJson();
            } else {
                return record->ToJson();
            }
        });
    }

    bool IsReadOnly() const { return false; }
    // Empty handles when the array is empty.
    JToken First() const;
    JToken Last() const;
    int IndexOf(const JToken& node) const;
    bool Contains(const JToken& node) const { return IndexOf(node) >= 0; }

    void Add(JToken node);
    template <class Values>
    void AddRange(const Values& values) {
        for (const auto& value : values) Add(Create(value));
    }
    // Removes the first equal element, if there is one.
    bool Remove(const JToken& node);
    void Clear();

    // These three throw `std::out_of_range` for a bad index.
    void Insert(int index, JToken node);
    void RemoveAt(int index);
    void CopyTo(std::span<JToken> target, int start) const;

    // `convert(element)` for each element.
    template <class Convert>
    auto ToList(Convert convert) const {
        std::vector<std::decay_t<std::invoke_result_t<Convert&, const JToken&>>> list;
        list.reserve(Count());
        for (const JToken& element : *this) list.push_back(convert(element));
        return list;
    }
    template <class Convert>
    auto ToArray(Convert convert) const {
        return ToList(std::move(convert));
    }

    JArray Copy() const;
    // Merges `other` position by position, as `JObject::Merge` does name by name, and appends what is left.
    JArray Merge(const JArray& other);

private:
    friend class JToken;

    JArray(Checked checked, JToken array) : JCollection(checked, std::move(array)) {}
};

namespace json_detail {

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <class T>
concept Creatable = OneOf<T, bool, int, long, long long, float, double> || std::derived_from<T, JToken> ||
    std::convertible_to<const T&, std::string_view>;

[[noreturn]] void ThrowCannotCreate(std::string_view typeName);

}  // namespace json_detail

template <class T>
JToken JToken::Create(const T& value) {
    if constexpr (json_detail::OneOf<T, std::nullptr_t, std::nullopt_t>) {
        return JNull();
    } else if constexpr (json_detail::Creatable<T>) {
        if constexpr (std::derived_from<T, JToken>) {
            return value ? JToken(value) : JNull();
        } else {
            JToken node = value;
            return node ? node : JNull();
        }
    } else if constexpr (requires { value.has_value(), *value; }) {
        return value ? Create(*value) : JNull();
    } else if constexpr (JsonSequence<T>) {
        return JArray(value);
    } else {
        json_detail::ThrowCannotCreate(TypeName<T>());
    }
}

}  // namespace tallygrid
