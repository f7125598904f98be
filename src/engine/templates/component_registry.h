#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tallygrid {

// The elements that templates can use, by name. The engine's own are there from the start.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    struct Entry {
        std::vector<Factory> Components;
        bool IsWidget = false;
    };

    static ComponentRegistry& Ins();

    // An element that adds its component to the object that encloses it.
    template <class T>
    void Add(std::string name) {
        _entries[std::move(name)] = {{&Make<T>}, false};
    }
    // An element that is an object of its own, with these components, which share its attributes.
    template <class... T>
    void AddWidget(std::string name) {
        _entries[std::move(name)] = {{&Make<T>...}, true};
    }

    // Null for an unknown name.
    const Entry* Find(std::string_view name) const;

private:
    ComponentRegistry();

    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace tallygrid
