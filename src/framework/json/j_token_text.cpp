/*
 * Turns text into trees and trees into text. `Parse` moves a `JsonReader` onto the first token,
 * and a `TreeBuilder` builds from there by recursion; each call leaves the reader on the last
 * token of its node, so the caller's next `Read` moves on to what follows. Writing visits the
 * contents in the same recursive way and passes them to a `JsonWriter`. Both directions count
 * depth from 0 at the root and check it at each container.
 */
#include "framework/json/j_object.h"
#include "framework/json/json_node.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"

namespace tallygrid {
namespace {

// Builds the tree of one root. The elements of the arrays that are open wait on one shared stack, so that
// each array is made at its final size. With findings, it also keeps the path to the node being built.
class TreeBuilder {
public:
    explicit TreeBuilder(JsonReader& reader, JsonFindings* findings = nullptr)
        : _reader(reader), _findings(findings) {}

    // The reader must already stand on the first token of the node. A scalar is taken from that
    // token without reading on.
    JToken Build(int depth) {
        switch (_reader.Token()) {
            case JsonToken::ObjectStart: return BuildObject(depth);
            case JsonToken::ArrayStart: return BuildArray(depth);
            case JsonToken::Int: return BuildInt();
            case JsonToken::Long: return BuildLong();
            case JsonToken::Float: return std::get<float>(_reader.Value());
            case JsonToken::Double: return std::get<double>(_reader.Value());
            case JsonToken::String: return std::get<std::string>(_reader.Value());
            case JsonToken::Boolean: return std::get<bool>(_reader.Value());
            case JsonToken::Null: return JNull();
            default: return nullptr;
        }
    }

private:
    JToken BuildObject(int depth) {
        JsonNode::CheckDepth(depth);
        JObject object;
        if (_findings) _path.emplace_back();
        while (_reader.Read() && _reader.Token() == JsonToken::PropertyName) {
            std::string name = std::get<std::string>(_reader.Value());
            // Moves from the name to the first token of its value, where `Build` expects the
            // reader.
            _reader.Read();
            if (!_findings) {
                object.Set(name, Build(depth + 1));
                continue;
            }
            _path.back().Name = std::move(name);
            // Must come before `Set`, after which the name would be found each time. The path
            // already ends in this name, so a second "Coins" inside "Bag" is noted as "Bag.Coins".
            if (JsonNode::Get<MemberTable>(object).Find(_path.back().Name))
                _findings->NamedTwice.push_back(Place());
            // Building the member may move the path.
            JToken member = Build(depth + 1);
            // Containers inside the member have removed their own steps by now, so the last step
            // is this member's again.
            object.Set(_path.back().Name, std::move(member));
        }
        if (_findings) _path.pop_back();
        return object;
    }

    JToken BuildArray(int depth) {
        JsonNode::CheckDepth(depth);
        // Kept as a position, because an iterator would not survive the growth of the stack. In
        // [1, [2, 3], 4] the inner array starts at 1, takes 2 and 3 off the stack and is then
        // pushed itself at position 1; the outer array ends with three elements.
        const std::size_t first = _pending.size();
        if (_findings) _path.push_back({.IsIndex = true});
        while (_reader.Read() && _reader.Token() != JsonToken::ArrayEnd) {
            // Inner arrays have cleared their elements away, so what lies above `first` belongs to
            // this array and its count is the next index.
            if (_findings) _path.back().Index = _pending.size() - first;
            _pending.push_back(JsonNode::OrNull(Build(depth + 1)));
        }
        if (_findings) _path.pop_back();
        const auto elements = _pending.begin() + static_cast<std::ptrdiff_t>(first);
        JToken array = JsonNode::Make<JsonNode::Elements>(std::make_move_iterator(elements),
                                                          std::make_move_iterator(_pending.end()));
        // The handles were moved into the array; this drops the emptied ones, so that an enclosing
        // array finds only its own elements.
        _pending.erase(elements, _pending.end());
        return array;
    }

    JToken BuildInt() const {
        // The note does not change the result: the node still gets the reader's `int`.
        if (_findings && _reader.IsNumberUnheld())
            _findings->Unheld.push_back({Place(), _reader.UnheldNumber()});
        return std::get<int>(_reader.Value());
    }

    JToken BuildLong() const {
        // A number that the reader holds as unsigned does not fit the node. With findings it is
        // noted in full and the node becomes 0, so building goes on; without them the whole parse
        // fails.
        if (const auto* value = std::get_if<std::int64_t>(&_reader.Value())) return *value;
        if (_findings) {
            _findings->Unheld.push_back({Place(), std::to_string(std::get<std::uint64_t>(_reader.Value()))});
            return 0;
        }
        // `std::range_error` is a `std::runtime_error`, so `OptParse` catches it and gives its
        // default.
        throw std::range_error("Invalid cast: a JSON number is too large for a signed 64-bit integer");
    }

    // Joins the steps with dots: the member "list", index 0 and the member "name" give
    // "list.0.name", a path as `Get` takes it. At the root the path is empty and so is the text.
    std::string Place() const {
        std::string place;
        for (const Step& step : _path) {
            if (!place.empty()) place += '.';
            place += step.IsIndex ? std::to_string(step.Index) : step.Name;
        }
        return place;
    }

    // Into an object by a member's name, or into an array by an element's position.
    struct Step {
        std::string Name;
        std::size_t Index = 0;
        bool IsIndex = false;
    };

    JsonReader& _reader;
    // Null when no findings are wanted; `_path` then stays empty and must not be used.
    JsonFindings* _findings;
    std::vector<JToken> _pending;
    // While findings are noted: the way from the root to the node being built.
    std::vector<Step> _path;
};

struct NodeWriter {
    JsonWriter& Writer;
    int Depth;

    void WriteChild(const JToken& child) const {
        std::visit(NodeWriter{Writer, Depth + 1}, JsonNode::Of(child).Content);
    }

    template <class Leaf>
    void operator()(const Leaf& leaf) const {
        // A content type without data members has no value to pass on, so it is written as null.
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

// Only an error gives `def`. A text without a token is no error and gives an empty handle, so test
// the result even when a default was passed.
JToken JToken::OptParse(std::string_view text, JToken def) {
    try {
        return Parse(text);
    } catch (const std::runtime_error&) {
        return def;
    }
}

JToken JToken::ParseToken(JsonReader& reader) {
    return TreeBuilder(reader).Build(0);
}

JToken JToken::ParseToken(JsonReader& reader, JsonFindings& findings) {
    return TreeBuilder(reader, &findings).Build(0);
}

void JToken::Write(JsonWriter& writer) const {
    std::visit(NodeWriter{writer, 0}, JsonNode::Of(*this).Content);
}

std::string JToken::ToString() const {
    // Nulls and missing members are no values, so they come out as "null"; a string without a text
    // comes out as "".
    return GetCollection() ? JsonText(*this, false) : OptString("null");
}

std::string JToken::ToFormatString() const {
    return JsonText(*this, true);
}

}  // namespace tallygrid
