#include "framework/json/json_node.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"

namespace tallygrid {
namespace {

JToken BuildNode(JsonReader& reader, int depth);

JToken BuildObject(JsonReader& reader, int depth) {
    JsonNode::CheckDepth(depth);
    JObject object;
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        const std::string name = std::get<std::string>(reader.Value());
        reader.Read();
        object.Set(name, BuildNode(reader, depth + 1));
    }
    return object;
}

JToken BuildArray(JsonReader& reader, int depth) {
    JsonNode::CheckDepth(depth);
    JArray array;
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) array.Add(BuildNode(reader, depth + 1));
    return array;
}

JToken BuildLong(const JsonReader& reader) {
    if (const auto* value = std::get_if<std::int64_t>(&reader.Value())) return *value;
    throw std::range_error("Invalid cast: a JSON number is too large for a signed 64-bit integer");
}

JToken BuildNode(JsonReader& reader, int depth) {
    switch (reader.Token()) {
        case JsonToken::ObjectStart: return BuildObject(reader, depth);
        case JsonToken::ArrayStart: return BuildArray(reader, depth);
        case JsonToken::Int: return std::get<int>(reader.Value());
        case JsonToken::Long: return BuildLong(reader);
        case JsonToken::Float: return std::get<float>(reader.Value());
        case JsonToken::Double: return std::get<double>(reader.Value());
        case JsonToken::String: return std::get<std::string>(reader.Value());
        case JsonToken::Boolean: return std::get<bool>(reader.Value());
        case JsonToken::Null: return JNull();
        default: return nullptr;
    }
}

struct NodeWriter {
    JsonWriter& Writer;
    int Depth;

    void WriteChild(const JToken& child) const {
        std::visit(NodeWriter{Writer, Depth + 1}, JsonNode::Of(child).Content);
    }

    template <class Leaf>
    void operator()(const Leaf& leaf) const {
        if constexpr (std::is_empty_v<Leaf>) {
            Writer.Write(nullptr);
        } else {
            Writer.Write(leaf);
        }
    }

    void operator()(const MemberTable& members) const {
        JsonNode::CheckDepth(Depth);
        Writer.WriteObjectStart();
        for (const auto& [name, node] : members.All()) {
            Writer.WritePropertyName(name);
            WriteChild(node);
        }
        Writer.WriteObjectEnd();
    }

    void operator()(const JsonNode::Elements& elements) const {
        JsonNode::CheckDepth(Depth);
        Writer.WriteArrayStart();
        for (const JToken& element : elements) WriteChild(element);
        Writer.WriteArrayEnd();
    }
};

std::string JsonText(const JToken& root, bool pretty) {
    std::string text;
    JsonWriter writer(text);
    writer.SetPrettyPrint(pretty);
    root.Write(writer);
    return text;
}

}  // namespace

JToken JToken::Parse(std::string_view text) {
    JsonReader reader{std::string(text)};
    reader.Read();
    return ParseToken(reader);
}

JToken JToken::OptParse(std::string_view text, JToken def) {
    try {
        return Parse(text);
    } catch (const std::runtime_error&) {
        return def;
    }
}

JToken JToken::ParseToken(JsonReader& reader) {
    return BuildNode(reader, 0);
}

void JToken::Write(JsonWriter& writer) const {
    std::visit(NodeWriter{writer, 0}, JsonNode::Of(*this).Content);
}

std::string JToken::ToString() const {
    return GetCollection() ? JsonText(*this, false) : OptString("null");
}

std::string JToken::ToFormatString() const {
    return JsonText(*this, true);
}

}  // namespace tallygrid
