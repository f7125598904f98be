#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "framework/json/json_mapping_read.h"
#include "framework/json/json_mapping_write.h"

namespace tallygrid {

// Turns values into JSON text and back without building a tree. It knows numbers, texts, characters, dates,
// enumerations, lists, maps, optionals, owning pointers, and records that list their `JsonMembers`.
//
// A number with a fraction is read as a float, and does not go into a double without an importer.
// Null empties an optional, a pointer, a text, a list or a map, and is an error elsewhere.
//
// Several threads may map at once, but not while one registers or unregisters.
class JsonMapper {
public:
    template <class T>
    static std::string ToJson(const T& obj, bool pretty = false) {
        if constexpr (json_mapping::Nullable<T>) {
            if (!obj) throw std::invalid_argument("The argument obj has no value");
        }
        JsonWriter writer;
        writer.SetPrettyPrint(pretty);
        ToJson(obj, writer);
        return writer.ToString();
    }

    template <class T>
    static void ToJson(const T& obj, JsonWriter& writer) {
        json_mapping::WriteValue(obj, writer, 0);
    }

    // Reads the next value. Gives `T{}` when no value starts there.
    template <class T>
    static T ToObject(JsonReader& reader) {
        if (!reader.Read()) return T{};
        switch (reader.Token()) {
            case JsonToken::PropertyName:
            case JsonToken::ObjectEnd:
            case JsonToken::ArrayEnd: return T{};
            default: return json_mapping::ReadValue<T>(reader, 0);
        }
    }

    template <class T>
    static T ToObject(std::string json) {
        JsonReader reader(std::move(json));
        return ToObject<T>(reader);
    }

    template <class T>
    static T ToObject(std::istream& source) {
        JsonReader reader(source);
        return ToObject<T>(reader);
    }

    // Replaces the way a `T` is written, unless it is a text, bool, int, 64-bit integer, float, double, list
    // or map.
    template <class T>
    static void RegisterExporter(json_mapping::ExporterFunc<T> exporter) {
        json_mapping::CustomExporters().Store(std::move(exporter));
    }

    // Makes a `Value` from a token that carries a `Json`, one of the alternatives of `JsonTokenValue`.
    template <class Json, class Value>
    static void RegisterImporter(json_mapping::ImporterFunc<Json, Value> importer) {
        json_mapping::CustomImporters().Store(std::move(importer));
    }

    static void UnregisterExporters() { json_mapping::CustomExporters().Clear(); }
    static void UnregisterImporters() { json_mapping::CustomImporters().Clear(); }
};

}  // namespace tallygrid
