#pragma once

#include <limits>
#include <utility>

#include "framework/json/json_mapping.h"
#include "framework/types/enum_name.h"
#include "framework/types/type_name.h"

namespace tallygrid::json_mapping {

// Converts to `Json` and to nothing else, so that a class made from an int is not fed a float.
template <class Json>
struct Exactly {
    template <std::same_as<Json> Same>
    operator Same() const;
};

template <class T, class Json>
concept ImplicitlyMadeFrom =
    std::is_class_v<T> && std::is_convertible_v<Json, T> && std::is_constructible_v<T, Exactly<Json>>;

template <class T, class Json>
concept IntegerImportedFrom = Integer<T> &&
    (std::same_as<Json, int> ||
     (std::same_as<Json, std::int64_t> && (std::same_as<T, std::uint32_t> || std::same_as<T, long long>)));

template <class T, class Json>
concept FractionImportedFrom = (std::same_as<Json, int> &&
                                (std::same_as<T, float> || std::same_as<T, double>)) ||
                               (std::same_as<Json, double> && std::same_as<T, long double>);

template <class T, class Json>
std::optional<T> ImportWithoutImporter(const Json& json) {
    constexpr bool IsText = std::same_as<Json, std::string>;
    if constexpr (IntegerImportedFrom<T, Json>) {
        if (!std::in_range<T>(json)) FailWithOverflow(TypeName<T>());
        return static_cast<T>(json);
    } else if constexpr (Character<T> && IsText) {
        const char16_t character = ParseCharacter(json);
        if (character > std::numeric_limits<T>::max()) FailWithOverflow(TypeName<T>());
        return static_cast<T>(character);
    } else if constexpr (std::same_as<T, DateTime> && IsText) {
        return ParseDateTime(json);
    } else if constexpr (FractionImportedFrom<T, Json> || (std::is_enum_v<T> && Integer<Json>) ||
                         ImplicitlyMadeFrom<T, Json>) {
        return static_cast<T>(json);
    } else {
        return std::nullopt;
    }
}

template <class T>
T ReadScalar(const JsonTokenValue& value) {
    const auto convert = [&]<class Json>(const Json& json) -> T {
        if constexpr (std::same_as<T, Json>) {
            return json;
        } else {
            if (const auto* importer = CustomImporters().Find<ImporterFunc<Json, T>>())
                return (*importer)(json);
            std::optional<T> imported = ImportWithoutImporter<T>(json);
            if (!imported) FailToAssign(value, TypeName<T>());
            return std::move(*imported);
        }
    };
    return std::visit(convert, value);
}

template <class T>
T ReadArray(JsonReader& reader, int depth) {
    if constexpr (List<T>) {
        using Element = std::ranges::range_value_t<T>;
        T list{};
        for (std::size_t index = 0; reader.Read() && reader.Token() != JsonToken::ArrayEnd; ++index) {
            Element element = ReadValue<Element>(reader, depth + 1);
            if constexpr (requires { list.insert(list.end(), std::move(element)); }) {
                list.insert(list.end(), std::move(element));
            } else {
                list.at(index) = std::move(element);
            }
        }
        return list;
    } else {
        FailAsArray(TypeName<T>());
    }
}

template <class Key>
Key ParseKey(const std::string& name) {
    std::optional<Key> key;
    if constexpr (std::is_enum_v<Key>) {
        key = ParseEnum<Key>(name);
    } else if constexpr (std::same_as<Key, bool>) {
        if (const std::string word = plain_text::ToLower(name); word == "true" || word == "false")
            key = word == "true";
    } else if constexpr (Integer<Key> || std::floating_point<Key>) {
        key = plain_text::ParseNumber<Key>(name);
    } else {
        key = ReadScalar<Key>(name);
    }
    if (!key) FailAtKey(TypeName<Key>(), name);
    return *key;
}

template <class T>
void ReadMember(T& object, const std::string& name, JsonReader& reader, int depth) {
    if (const auto* member = JsonMembers<T>::Find(name)) {
        member->Read(object, reader, depth);
    } else if constexpr (Map<T>) {
        auto key = ParseKey<typename T::key_type>(name);
        auto entry = ReadValue<typename T::mapped_type>(reader, depth);
        if (!object.emplace(std::move(key), std::move(entry)).second) FailAtDuplicateKey(name);
    } else {
        if (!reader.SkipNonMembers()) FailAtMember(TypeName<T>(), name);
        SkipValue(reader);
    }
}

template <class T>
T ReadObject(JsonReader& reader, int depth) {
    if constexpr (Undescribed<T>) {
        FailUndescribed(TypeName<T>());
    } else {
        T object{};
        while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
            const std::string name = std::get<std::string>(reader.Value());
            reader.Read();
            ReadMember(object, name, reader, depth + 1);
        }
        return object;
    }
}

template <class T>
T ReadValue(JsonReader& reader, int depth) {
    CheckReadDepth(depth);
    const JsonToken token = reader.Token();
    if (token == JsonToken::Null) {
        if constexpr (Nullable<T> || std::ranges::range<T>) return T{};
        FailToAssignNull(TypeName<T>());
    }
    if constexpr (Optional<T>) {
        return ReadValue<typename T::value_type>(reader, depth);
    } else if constexpr (OwningPointer<T>) {
        using Pointee = typename T::element_type;
        return std::make_unique<Pointee>(ReadValue<Pointee>(reader, depth));
    } else {
        if (token == JsonToken::ArrayStart) return ReadArray<T>(reader, depth);
        if (token == JsonToken::ObjectStart) return ReadObject<T>(reader, depth);
        return ReadScalar<T>(reader.Value());
    }
}

}  // namespace tallygrid::json_mapping
