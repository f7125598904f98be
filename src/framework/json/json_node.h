#pragma once

#include <string>
#include <variant>
#include <vector>

#include "framework/json/json.h"
#include "framework/json/member_table.h"

namespace tallygrid {

// What the handles of this folder point to. It lives for as long as a handle does.
struct JsonNode final {
    struct None {};
    struct Null {};
    using NoText = std::monostate;
    using Elements = std::vector<JToken>;

    // A save has a node for every cell of every grid, so nodes come from a pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

    // Makes a node that holds a `T` built from the arguments.
    template <class T, class... Arguments>
    static JToken Make(Arguments&&... arguments) {
        JToken handle;
        handle._node = new JsonNode(std::in_place_type<T>, std::forward<Arguments>(arguments)...);
        return handle;
    }

    static JsonNode& Of(const JToken& handle) {
        if (!handle._node) ThrowEmptyHandle();
        return *handle._node;
    }

    // The node's content if it is a `T`.
    template <class T>
    static T* Find(const JToken& handle) {
        return std::get_if<T>(&Of(handle).Content);
    }

    // The content of a handle whose class guarantees a `T`.
    template <class T>
    static T& Get(const JToken& handle) {
        return std::get<T>(Of(handle).Content);
    }

    // Containers never hold an empty handle.
    static JToken OrNull(JToken handle) { return handle ? std::move(handle) : JNull(); }

    // Throws when a container lies inside too many others.
    static void CheckDepth(int enclosing) {
        if (enclosing >= MaxJsonDepth) ThrowTooDeep();
    }

    [[noreturn]] static void ThrowWrongKind(const JToken& handle, std::string_view operation);

    int Handles = 1;
    std::string Name;
    std::variant<None, Null, bool, int, std::int64_t, float, double, NoText, std::string, MemberTable,
                 Elements>
        Content;

private:
    template <class T, class... Arguments>
    explicit JsonNode(std::in_place_type_t<T> type, Arguments&&... arguments)
        : Content(type, std::forward<Arguments>(arguments)...) {}

    [[noreturn]] static void ThrowEmptyHandle();
    [[noreturn]] static void ThrowTooDeep();
};

// Whether a node's content of type `T` is the value of a scalar.
template <class T>
concept ScalarContent = std::is_arithmetic_v<T> || json_detail::OneOf<T, JsonNode::NoText, std::string>;

}  // namespace tallygrid
