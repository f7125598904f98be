/*
 * Resolves what a template element says about one component: its attributes, the objects its
 * fields refer to, and its handlers and events. Lookups go through Take, which marks the attribute
 * as used, so that CheckAllTaken can reject the rest once binding is done. Objects are searched
 * for below the component's own object first and then from each ancestor up to the template's
 * root. Events are only queued in the instantiation, while handlers are registered at once.
 */
#include "engine/templates/binder.h"

#include <fmt/core.h>

#include "engine/platform/plain_text.h"
#include "engine/templates/instantiation.h"

namespace tallygrid {
namespace {

// `_taken` has 64 bits, and a shift by 64 or more would be undefined.
constexpr size_t MaxAttributes = 64;

// The match that lies least deep below `scope`.
SceneObject* NearestBelow(const SceneObject& scope, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<const SceneObject*> queue{&scope};
    // Breadth first, with the queue growing as it is read, so shallow matches win. For "a/b" an
    // `a` without a `b` below it does not end the search; the next `a` is tried.
    for (size_t next = 0; next < queue.size(); ++next) {
        const SceneObject& parent = *queue[next];
        for (int i = 0; i < parent.ChildCount(); ++i) {
            SceneObject& child = parent.Child(i);
            if (child.Name() == path.substr(0, slash)) {
                if (slash == std::string_view::npos) return &child;
                if (SceneObject* inner = NearestBelow(child, path.substr(slash + 1))) return inner;
            }
            if (child.ChildCount() > 0) queue.push_back(&child);
        }
    }
    return nullptr;
}

void CollectBelow(const SceneObject& scope, std::string_view path, std::vector<SceneObject*>& found) {
    const size_t slash = path.find('/');
    for (int i = 0; i < scope.ChildCount(); ++i) {
        SceneObject& child = scope.Child(i);
        if (child.Name() != path.substr(0, slash)) {
            // Only a child that does not match is searched for the whole path again. A "cell"
            // nested in another "cell" is therefore not collected for the path "cell".
            CollectBelow(child, path, found);
        } else if (slash == std::string_view::npos) {
            found.push_back(&child);
        } else {
            CollectBelow(child, path.substr(slash + 1), found);
        }
    }
}

}  // namespace

Binder::Binder(Instantiation& instantiation, const TemplateNode& node, SceneObject& object)
    : _instantiation(instantiation), _node(node), _object(object) {
    if (node.Attributes.size() > MaxAttributes) Fail("too many attributes");
}

const std::string* Binder::Take(std::string_view name) {
    for (size_t i = 0; i < _node.Attributes.size(); ++i) {
        if (_node.Attributes[i].Name != name) continue;
        _taken |= std::uint64_t{1} << i;
        return &_node.Attributes[i].Value;
    }
    return nullptr;
}

// Does not mark the attribute, so one that is only asked about here still fails CheckAllTaken.
bool Binder::Has(std::string_view name) const {
    return _node.Find(name) != nullptr;
}

void Binder::CheckAllTaken() const {
    for (size_t i = 0; i < _node.Attributes.size(); ++i) {
        if (_taken >> i & 1) continue;
        Fail(fmt::format("{} has no attribute \"{}\"", _node.Element, _node.Attributes[i].Name));
    }
}

SceneObject* Binder::FindObject(std::string_view name, bool isRequired) {
    const std::string* given = Take(name);
    const std::string_view path = given ? *given : name;
    if (path == ".") return &_object;
    for (SceneObject* scope = &_object; scope; scope = scope->Parent()) {
        if (SceneObject* below = NearestBelow(*scope, path)) return below;
        // An optional field without its attribute looks only below the object itself. Once the
        // attribute is given, it must lead to an object, optional or not.
        if (!given && !isRequired) return nullptr;
        // Compares the whole path, so "a/b" does not match an ancestor named "a".
        if (scope->Name() == path) return scope;
        // Checked after the search, so the root and what lies below it still count, but nothing
        // further up does.
        if (Instantiation::IsTemplateRoot(*scope)) break;
    }
    Fail(fmt::format("{} finds no object \"{}\" for its field {}", _node.Element, path, name));
}

std::vector<SceneObject*> Binder::FindObjects(std::string_view name) {
    std::vector<SceneObject*> found;
    const std::string* given = Take(name);
    if (!given) {
        CollectBelow(_object, name, found);
        return found;
    }
    for (const std::string_view path : plain_text::Words(*given)) {
        const size_t before = found.size();
        // Each word climbs on its own and stops at the first scope that yields something. The
        // scope itself is not a candidate here, unlike in FindObject.
        for (SceneObject* scope = &_object; scope && found.size() == before; scope = scope->Parent()) {
            CollectBelow(*scope, path, found);
            if (Instantiation::IsTemplateRoot(*scope)) break;
        }
        if (found.size() > before) continue;
        Fail(fmt::format("{} finds no object \"{}\" for its field {}", _node.Element, path, name));
    }
    return found;
}

void Binder::AddHandler(std::string_view name, std::function<void(int)> handler) {
    Instantiation::AddHandler(*_component, name, std::move(handler));
}

void Binder::AddEvent(std::string_view name, Connector connect) {
    const std::string* calls = Take(name);
    // The handlers named in `calls` are not looked up yet, so they may be added later. The entry
    // points to the node and the object, and `connect` refers to the signal, so all three must
    // outlive it.
    if (calls) _instantiation._events.push_back({&_node, &_object, *calls, std::move(connect)});
}

void Binder::Event(std::string_view name, Signal<>& event) {
    AddEvent(name, [&event](Owner owner, std::function<void(int)> handle) {
        // The signal carries no value, so handlers get 0.
        event.Connect(std::move(owner), [handle = std::move(handle)] { handle(0); });
    });
}

void Binder::Event(std::string_view name, Signal<bool>& event) {
    AddEvent(name, [&event](Owner owner, std::function<void(int)> handle) {
        event.Connect(std::move(owner), std::move(handle));
    });
}

void Binder::Fail(std::string_view problem) const {
    _node.Fail(problem);
}

void Binder::FailValue(std::string_view name, std::string_view text, std::string_view expected) const {
    Fail(fmt::format("{}=\"{}\" is not {}", name, text, expected));
}

void Binder::FailPart(std::string_view name, const SceneObject& object) const {
    Fail(fmt::format("\"{}\" lacks the component that the field {} needs", object.Name(), name));
}

}  // namespace tallygrid
