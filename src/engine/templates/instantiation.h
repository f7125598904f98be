#pragma once

#include <vector>

#include "engine/templates/binder.h"
#include "engine/templates/template.h"

namespace tallygrid {

// The making of one instance of a template: first all objects and components, then their fields and values,
// then the events, and only then the hooks.
class Instantiation {
public:
    static SceneObject& Build(const TemplateNodePtr& root, const std::string& name, SceneObject* parent);
    static SceneObject& Copy(const SceneObject& original, SceneObject* parent);

private:
    friend class Binder;

    // An element, with the run of `_components` that it made.
    struct Element {
        const TemplateNode* Node;
        SceneObject* Object;
        size_t FirstComponent;
        size_t EndComponent;
        std::uint64_t TakenAttributes;
    };

    struct PendingEvent {
        const TemplateNode* Node;
        SceneObject* Object;
        std::string_view Calls;
        Binder::Connector Connect;
    };

    SceneObject& Run(const TemplateNodePtr& root, const std::string& name, SceneObject* parent, bool isRoot);
    void Fill(SceneObject& object, const TemplateNodePtr& node);
    void AddElement(const TemplateNodePtr& node, SceneObject& enclosing);
    void AddComponents(const TemplateNode& node, SceneObject& object, Binder& bind);
    void Place(SceneObject& object, Binder& bind);
    void BindComponents();
    void Connect(const PendingEvent& event, std::string_view call);

    static bool IsTemplateRoot(const SceneObject& object);
    static void AddHandler(Component& holder, std::string_view name, std::function<void(int)> call);

    std::vector<Element> _elements;
    std::vector<Component*> _components;
    std::vector<PendingEvent> _events;
};

}  // namespace tallygrid
