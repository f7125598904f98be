/*
 * Makes live scene objects from a resolved template node. Fill and AddElement walk the tree and
 * note elements and components in lists, in the order of the document; BindComponents and Connect
 * then work from what was noted, when the whole tree is standing. The lists belong to one
 * Instantiation, which serves a single build or copy. Each object keeps its node as its origin,
 * from which Copy can make it again.
 */
#include "engine/templates/instantiation.h"

#include <fmt/core.h>

#include "engine/platform/plain_text.h"
#include "engine/scene/lifecycle.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_origin.h"
#include "engine/widgets/layout.h"

namespace tallygrid {
namespace {

// Held against the number of elements. Repeats without a counter share nodes, so a small tree can
// unfold here: 1'000 rounds of an object that repeats another 1'000 times ask for over a million
// objects.
constexpr size_t MaxComponents = 500'000;

bool MakesObject(const TemplateNode& node) {
    if (node.Element == "Object") return true;
    const ComponentRegistry::Entry* entry = ComponentRegistry::Ins().Find(node.Element);
    if (!entry) node.Fail(fmt::format("there is no element \"{}\"", node.Element));
    const std::string* attach = node.Find("attach");
    // A widget with attach="true" gives its components to the enclosing object instead of making
    // its own.
    return entry->IsWidget && !(attach && *attach == "true");
}

}  // namespace

SceneObject& Instantiation::Build(const TemplateNodePtr& root, const std::string& name, SceneObject* parent) {
    return Instantiation().Run(root, name, parent, true);
}

SceneObject& Instantiation::Copy(const SceneObject& original, SceneObject* parent) {
    if (!original._origin) throw std::logic_error(original.Path() + " was not made from a template");
    // Starts from the node already resolved, so styles and parameters are not worked out again.
    return Instantiation().Run(original._origin->Node, original.Name(), parent, original._origin->IsRoot);
}

SceneObject& Instantiation::Run(const TemplateNodePtr& root, const std::string& name, SceneObject* parent,
                                bool isRoot) {
    if (!MakesObject(*root)) root->Fail("the root of a template must be an object");
    SceneObject& object = SceneObject::Create(name, parent);
    try {
        Fill(object, root);
        // After Fill, which makes the origin, and before binding, so that IsTemplateRoot answers
        // rightly for this object while components bind.
        object._origin->IsRoot = isRoot;
        BindComponents();
        // Events wait until all components have bound, so that a handler added during any Bind can
        // be found.
        for (const PendingEvent& event : _events) {
            for (const std::string_view call : plain_text::Words(event.Calls)) Connect(event, call);
        }
    } catch (...) {
        object.Detach();
        throw;
    }
    for (Component* component : _components) Lifecycle::Create(*component);
    for (Component* component : _components) Lifecycle::RefreshLive(*component);
    layout::Flush();
    return object;
}

void Instantiation::Fill(SceneObject& object, const TemplateNodePtr& node) {
    // The origin comes first, as AddHandler writes to it. One Binder then serves both Place and
    // AddComponents, so that the attributes taken by either are marked together.
    object._origin = std::make_unique<TemplateOrigin>(TemplateOrigin{node});
    Binder bind(*this, *node, object);
    Place(object, bind);
    AddComponents(*node, object, bind);
    for (const TemplateNodePtr& child : node->Children) AddElement(child, object);
}

void Instantiation::AddElement(const TemplateNodePtr& node, SceneObject& enclosing) {
    if (_elements.size() > MaxComponents) node->Fail("the template is too large");
    if (MakesObject(*node)) {
        Fill(SceneObject::Create(node->Element, &enclosing), node);
        return;
    }
    Binder bind(*this, *node, enclosing);
    AddComponents(*node, enclosing, bind);
    for (const TemplateNodePtr& child : node->Children) AddElement(child, enclosing);
}

void Instantiation::AddComponents(const TemplateNode& node, SceneObject& object, Binder& bind) {
    const size_t first = _components.size();
    if (const ComponentRegistry::Entry* entry = ComponentRegistry::Ins().Find(node.Element)) {
        if (entry->IsWidget) bind.Take("attach");
        for (const ComponentRegistry::Factory make : entry->Components) {
            _components.push_back(&object.Attach(make()));
        }
    }
    // Noted even when it made no components, as a plain Object may not, so that BindComponents
    // still checks its attributes.
    _elements.push_back({&node, &object, first, _components.size(), bind._taken});
}

// The object has neither children nor live components yet, so its fields are written directly.
void Instantiation::Place(SceneObject& object, Binder& bind) {
    bind.Value("id", object._name);
    bind.Value("tag", object._tag);
    bind.Value("active", object._isActiveSelf);
    object._isActive = object._isActive && object._isActiveSelf;

    Vec2 anchor{0.5f};
    // The order matters: "dock" sets anchor and pivot alike, then "anchor" and "pivot" can each
    // change one of the two.
    bind.Place("dock", anchor);
    object._pivot = anchor;
    bind.Place("anchor", anchor);
    bind.Place("pivot", object._pivot);
    object._anchorMin = object._anchorMax = anchor;
    bind.Value("at", object._anchoredPosition);
    bind.Value("size", object._sizeDelta);
    bind.Value("scale", object._scale);
    bind.Value("rotation", object._rotation);

    Vec2 filledAxes{0};
    if (bind.Choice("fill", filledAxes, {{"parent", {1, 1}}, {"width", {1, 0}}, {"height", {0, 1}}})) {
        Rect margin;
        bind.Insets("margin", margin);
        for (const int axis : {0, 1}) {
            if (filledAxes[axis] == 0) continue;
            object._anchorMin[axis] = 0;
            object._anchorMax[axis] = 1;
            // With margins 10 and 20 and a pivot of 0.5, the size is 30 less than the parent's and
            // the position moves by 10 - 15 = -5. This replaces "size" on the axis, while "at"
            // stays as a further shift.
            object._sizeDelta[axis] = -margin.Min[axis] - margin.Max[axis];
            object._anchoredPosition[axis] +=
                margin.Min[axis] + object._sizeDelta[axis] * object._pivot[axis];
        }
    }
    object.RefreshRect();
}

void Instantiation::BindComponents() {
    for (const Element& element : _elements) {
        Binder bind(*this, *element.Node, *element.Object);
        // Carries over what Place and AddComponents took, or CheckAllTaken would count it as left
        // over.
        bind._taken = element.TakenAttributes;
        for (size_t i = element.FirstComponent; i < element.EndComponent; ++i) {
            bind._component = _components[i];
            bind._component->Bind(bind);
        }
        // Of a widget's components, the attribute means the one that gives it its name: the last.
        bool isEnabled = true;
        if (bind._component && bind.Value("enabled", isEnabled)) bind._component->SetEnabled(isEnabled);
        bind.CheckAllTaken();
    }
}

void Instantiation::Connect(const PendingEvent& event, std::string_view call) {
    const std::string_view name = call.substr(0, call.find('('));
    std::optional<int> argument;
    if (name != call) {
        // In "Open(3)" the name has 4 characters and the call 7, so one character is read from
        // place 5: "3".
        argument = plain_text::ParseNumber<int>(call.substr(name.size() + 1, call.size() - name.size() - 2));
        if (!argument || !call.ends_with(')')) event.Node->Fail(fmt::format("cannot read \"{}\"", call));
    }
    // The nearest object with the handler wins. The climb does not stop at the template's root, so
    // an object that the instance was placed under can serve too.
    for (SceneObject* object = event.Object; object; object = object->Parent()) {
        if (!object->_origin) continue;
        for (const TemplateOrigin::Handler& handler : object->_origin->Handlers) {
            if (handler.Name != name) continue;
            // A number written in the call replaces the value that the event passes.
            event.Connect(handler.Holder,
                          [handle = handler.Call, argument](int value) { handle(argument.value_or(value)); });
            return;
        }
    }
    event.Node->Fail(fmt::format("no component at or above it has the handler \"{}\"", name));
}

bool Instantiation::IsTemplateRoot(const SceneObject& object) {
    return !object._origin || object._origin->IsRoot;
}

void Instantiation::AddHandler(Component& holder, std::string_view name, std::function<void(int)> call) {
    // The holder's object must have an origin, which Fill sees to for objects made here.
    holder.Object()._origin->Handlers.push_back({std::string(name), &holder, std::move(call)});
}

}  // namespace tallygrid
