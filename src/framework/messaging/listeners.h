#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/messaging/listener_list.h"
#include "framework/types/type_name.h"

namespace tallygrid {

// The listener for a method or a lambda. Its values are the parameters without their const and reference.
template <class T, class Class, class... Parameters>
Listener<std::decay_t<Parameters>...> MakeListener(T* owner, void (Class::*method)(Parameters...)) {
    return {owner, method};
}

template <class T, class Result, class... Parameters>
Listener<std::decay_t<Parameters>...> MakeListener(T* owner, std::function<Result(Parameters...)> function) {
    return {owner, std::move(function)};
}

template <class T, class Lambda>
auto MakeListener(T* owner, Lambda lambda) {
    return MakeListener(owner, std::function(std::move(lambda)));
}

// The listeners of one message type in a hub. The first of them sets the argument types for all.
class Listeners {
public:
    template <class... Args>
    static constexpr std::string_view SignatureOf(const Listener<Args...>&) {
        return TypeName<Listener<Args...>>();
    }

    bool IsEmpty() const { return !_group || _group->IsEmpty(); }
    std::string_view Signature() const { return _signature; }

    // Null when the listeners take other arguments.
    template <class... Args>
    ListenerList<Args...>* Taking() const {
        auto* group = dynamic_cast<Group<Args...>*>(_group.get());
        return group ? &group->Members : nullptr;
    }

    // Both give false, and change nothing, when the listeners take other arguments than this one.
    template <class... Args>
    bool Add(const Listener<Args...>& listener) {
        if (IsEmpty()) {
            _group = std::make_unique<Group<Args...>>();
            _signature = SignatureOf(listener);
        }
        ListenerList<Args...>* list = Taking<Args...>();
        if (list) list->Add(listener);
        return list != nullptr;
    }

    template <class... Args>
    bool Remove(const Listener<Args...>& listener) {
        ListenerList<Args...>* list = Taking<Args...>();
        if (list) list->Remove(listener);
        return list != nullptr;
    }

private:
    struct AnyGroup {
        virtual ~AnyGroup() = default;
        virtual bool IsEmpty() const = 0;
    };

    template <class... Args>
    struct Group final : AnyGroup {
        bool IsEmpty() const override { return Members.IsEmpty(); }

        ListenerList<Args...> Members;
    };

    std::unique_ptr<AnyGroup> _group;
    std::string_view _signature;
};

}  // namespace tallygrid
