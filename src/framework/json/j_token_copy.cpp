/*
 * Copies and merges trees by recursion over node contents. A copy rebuilds each node it visits, so
 * the result shares none with its source. A merge changes the target in place: two containers of
 * the same type are joined by name or by index, and in other cases a copy of the incoming node
 * takes the place of the old one. Depth is counted on the way down and checked at each container.
 */
#include "framework/json/json_node.h"

namespace tallygrid {
namespace {

struct Copier {
    int Depth;

    JToken CopyChild(const JToken& child) const {
        return std::visit(Copier{Depth + 1}, JsonNode::Of(child).Content);
    }

    template <class Leaf>
    JToken operator()(const Leaf& leaf) const {
        return JsonNode::Make<Leaf>(leaf);
    }

    JToken operator()(const MemberTable& members) const {
        JsonNode::CheckDepth(Depth);
        JObject copy;
        for (const auto& [name, node] : members.All()) copy.Set(name, CopyChild(node));
        return copy;
    }

    JToken operator()(const JsonNode::Elements& elements) const {
        JsonNode::CheckDepth(Depth);
        return JArray::From(elements, [this](const JToken& element) { return CopyChild(element); });
    }
};

void MergeContainers(JToken target, const JToken& source, int depth);

// What takes the place of `existing` when `incoming` is merged over it.
JToken Merged(const JToken& existing, const JToken& incoming, int depth) {
    // A member that the target lacks arrives here as a `JNone`, which is no container, so the
    // incoming node is copied in.
    if (!existing.GetCollection() || existing.Type() != incoming.Type()) {
        return Copier{depth}.CopyChild(incoming);
    }
    MergeContainers(existing, incoming, depth + 1);
    return existing;
}

// The two trees may share nodes, so the source is listed before anything changes.
void MergeContainers(JToken target, const JToken& source, int depth) {
    if (target == source) return;
    JsonNode::CheckDepth(depth);
    if (source.IsObject()) {
        for (const std::string& name : source.AsObject().Keys()) {
            target.Set(name, Merged(target[name], source[name], depth));
        }
        return;
    }
    JArray array = target.AsArray();
    for (int index = 0, count = source.Count(); index < count; ++index) {
        // Reading one past the end would throw, so a null is added first. Merging [1, 2] over [9]
        // gives [1, 2]; merging [9] over [1, 2] gives [9, 2].
        if (index == array.Count()) array.Add(nullptr);
        array.Set(index, Merged(array[index], source[index], depth));
    }
}

}  // namespace

JToken JToken::Copy() const {
    return std::visit(Copier{0}, JsonNode::Of(*this).Content);
}

JObject JObject::Copy() const {
    return JToken::Copy().AsObject();
}

JArray JArray::Copy() const {
    return JToken::Copy().AsArray();
}

JObject JObject::Merge(const JObject& other) {
    MergeContainers(AsObject(), other, 0);
    return *this;
}

JArray JArray::Merge(const JArray& other) {
    MergeContainers(AsArray(), other, 0);
    return *this;
}

}  // namespace tallygrid
