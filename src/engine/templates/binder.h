#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

class Instantiation;
struct TemplateNode;

// Hands a component what its element in a template says. A component names all that it takes in `Bind`; an
// attribute that nobody takes, and a field or handler that is not there, is an error with file and line.
class Binder {
public:
    // An object, or a component of one. The attribute `name` gives its id or a path of ids; without that
    // attribute, `name` is the id. The nearest match wins: below the component's object, then below each of
    // its ancestors in the same template.
    template <class T>
    void Field(std::string_view name, Ref<T>& field) {
        field = Part<T>(name, *FindObject(name, true));
    }
    // The same, but with neither the attribute nor such an id below the object the field stays empty.
    template <class T>
    void OptionalField(std::string_view name, Ref<T>& field) {
        if (SceneObject* object = FindObject(name, false)) field = Part<T>(name, *object);
    }
    // The attribute lists ids, separated by blanks; without it, `name` is the one id. The list holds all
    // objects of each id in the tree's order. It may be empty.
    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& fields) {
        for (SceneObject* object : FindObjects(name)) fields.push_back(Part<T>(name, *object));
    }

    bool Has(std::string_view name) const;
    // Each reads the attribute into `value` and answers true, or leaves it alone when there is none.
    bool Value(std::string_view name, bool& value);
    bool Value(std::string_view name, int& value);
    bool Value(std::string_view name, float& value);
    bool Value(std::string_view name, std::string& value);
    // "x y", or one number for both.
    bool Value(std::string_view name, Vec2& value);
    // "#rrggbb", "#rrggbbaa" or a name from the theme, and perhaps an opacity after a slash: "ink/0.5".
    bool Value(std::string_view name, Color& value);
    // A resource path.
    bool Value(std::string_view name, SpritePtr& value);
    bool Value(std::string_view name, TemplatePtr& value);
    // Lists are separated by blanks.
    bool Value(std::string_view name, std::vector<int>& values);
    bool Value(std::string_view name, std::vector<float>& values);
    bool Value(std::string_view name, std::vector<std::string>& values);
    bool Value(std::string_view name, std::vector<Vec2>& values);
    bool Value(std::string_view name, std::vector<Color>& values);
    bool Value(std::string_view name, std::vector<SpritePtr>& values);
    bool Value(std::string_view name, std::vector<TemplatePtr>& values);
    // A place in a rectangle as shares of it: "x y", or a word such as "center", "top" or "bottom-left".
    bool Place(std::string_view name, Vec2& value);
    // Distances inward from the four edges: one for all, "sides ends", or "left top right bottom".
    bool Insets(std::string_view name, Rect& value);

    template <class T>
    bool Choice(std::string_view name, T& value,
                std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string* text = Take(name);
        if (!text) return false;
        for (const auto& [word, meaning] : choices) {
            if (word != *text) continue;
            value = meaning;
            return true;
        }
        FailValue(name, *text, "one of its choices");
    }

    // Offers a method to the events at and below the component's object. It takes nothing, the number that
    // the template gives as in onClick="OnStarClick(3)", or else the value of a toggle.
    template <class T, class... Parameter>
    void Handler(std::string_view name, void (T::*method)(Parameter...)) {
        AddHandler(name, [self = static_cast<T*>(_component), method]([[maybe_unused]] int value) {
            (self->*method)(static_cast<Parameter>(value)...);
        });
    }
    // Connects `event` to the handlers that the attribute lists, each from the nearest component that has it.
    void Event(std::string_view name, Signal<>& event);
    void Event(std::string_view name, Signal<bool>& event);

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class Instantiation;

    using Connector = std::function<void(Owner, std::function<void(int)>)>;

    Binder(Instantiation& instantiation, const TemplateNode& node, SceneObject& object);

    template <class T>
    T* Part(std::string_view name, SceneObject& object) const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            if (T* component = object.GetComponent<T>()) return component;
            FailPart(name, object);
        }
    }

    template <class T, class Parser>
    bool Read(std::string_view name, T& value, std::string_view expected, Parser parse);
    template <class T, class Parser>
    bool ReadList(std::string_view name, std::vector<T>& values, std::string_view expected, Parser parse);

    const std::string* Take(std::string_view name);
    void CheckAllTaken() const;
    SceneObject* FindObject(std::string_view name, bool isRequired);
    std::vector<SceneObject*> FindObjects(std::string_view name);
    void AddHandler(std::string_view name, std::function<void(int)> handler);
    void AddEvent(std::string_view name, Connector connect);
    [[noreturn]] void FailValue(std::string_view name, std::string_view text,
                                std::string_view expected) const;
    [[noreturn]] void FailPart(std::string_view name, const SceneObject& object) const;

    Instantiation& _instantiation;
    const TemplateNode& _node;
    SceneObject& _object;
    Component* _component = nullptr;
    // One bit for each attribute.
    std::uint64_t _taken = 0;
};

}  // namespace tallygrid
