#pragma once

#include <fmt/core.h>

#include "framework/json/json_mapping.h"
#include "framework/json/json_writer.h"
#include "framework/types/enum_name.h"
#include "framework/types/type_name.h"

namespace tallygrid::json_mapping {

// The types that the writer takes as they are. No exporter is asked about them.
template <class T>
concept WrittenDirectly =
    std::convertible_to<const T&, std::string_view> || std::same_as<T, bool> || std::same_as<T, int> ||
    std::same_as<T, std::int64_t> || std::same_as<T, float> || std::same_as<T, double>;

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return EnumName(key);
    } else {
        return fmt::format("{}", key);
    }
}

template <class Number>
void WriteInteger(Number number, JsonWriter& writer) {
    using Widest = std::conditional_t<std::is_signed_v<Number>, std::int64_t, std::uint64_t>;
    writer.Write(static_cast<Widest>(number));
}

template <class Record>
void WriteRecord(const Record& record, JsonWriter& writer, int depth) {
    if (Undescribed<Record>) FailUndescribed(TypeName<Record>());
    writer.WriteObjectStart();
    for (const auto& member : JsonMembers<Record>::All()) {
        if (!member.Write) continue;
        writer.WritePropertyName(member.Name);
        member.Write(record, writer, depth + 1);
    }
    writer.WriteObjectEnd();
}

template <class T>
void WriteWithoutExporter(const T& value, JsonWriter& writer, int depth) {
    if constexpr (Integer<T>) {
        WriteInteger(value, writer);
    } else if constexpr (Character<T>) {
        writer.Write(CharacterText(static_cast<std::make_unsigned_t<T>>(value)));
    } else if constexpr (std::same_as<T, DateTime>) {
        writer.Write(DateTimeText(value));
    } else if constexpr (std::same_as<T, long double>) {
        writer.Write(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(static_cast<std::underlying_type_t<T>>(value), writer);
    } else {
        static_assert(std::is_class_v<T>, "The mapper cannot write this type");
        WriteRecord(value, writer, depth);
    }
}

template <class T>
void WriteValue(const T& value, JsonWriter& writer, int depth) {
    CheckWriteDepth(depth, TypeName<T>());
    if constexpr (Nullable<T>) {
        value ? WriteValue(*value, writer, depth) : writer.Write(nullptr);
    } else if constexpr (WrittenDirectly<T>) {
        writer.Write(value);
    } else if constexpr (List<T>) {
        writer.WriteArrayStart();
        for (const auto& element : value) WriteValue(element, writer, depth + 1);
        writer.WriteArrayEnd();
    } else if constexpr (Map<T>) {
        writer.WriteObjectStart();
        for (const auto& [key, entry] : value) {
            writer.WritePropertyName(KeyText(key));
            WriteValue(entry, writer, depth + 1);
        }
        writer.WriteObjectEnd();
    } else if (const auto* exporter = CustomExporters().Find<ExporterFunc<T>>()) {
        (*exporter)(value, writer);
    } else {
        WriteWithoutExporter(value, writer, depth);
    }
}

}  // namespace tallygrid::json_mapping
