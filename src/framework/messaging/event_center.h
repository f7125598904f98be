#pragma once

#include <string_view>

#include "framework/messaging/listeners.h"

namespace tallygrid {

enum class EventDefine {
    None,
    ExitBlock,
    PointerUp,
    SendBlockPos,
    BlockPos_1,
    BlockPos_2,
    BlockPos_v3,
    Tutorial_1,
    Tutorial_2,
    RestartGame,
    BlockState,
    TouchWrong,
    HintOn,
    GameReStart,
};

// The hub for events of the board, delivered at once. The listeners and the broadcasts of one event must
// agree on the exact argument types; a mismatch throws `std::runtime_error`. A listener is a method of its
// owner or a lambda, and ends with its owner; a method can also be removed.
class EventCenter {
public:
    static void AddListener(EventDefine eventType, auto* owner, auto callBack) {
        const auto callback = MakeListener(owner, std::move(callBack));
        if (!Entry(eventType).Add(callback)) FailToAdd(eventType, Listeners::SignatureOf(callback));
    }

    // Throws when the event has no listeners at all.
    static void RemoveListener(EventDefine eventType, auto* owner, auto method) {
        const auto callback = MakeListener(owner, method);
        Listeners& listeners = EntryToRemoveFrom(eventType);
        if (!listeners.Remove(callback)) FailToRemove(eventType, Listeners::SignatureOf(callback));
        if (listeners.IsEmpty()) Drop(eventType);
    }

    template <class... Args>
    static void Broadcast(EventDefine eventType, Args... args) {
        const Listeners* listeners = Find(eventType);
        if (!listeners || listeners->IsEmpty()) return;
        const ListenerList<Args...>* list = listeners->Taking<Args...>();
        if (!list) FailToBroadcast(eventType);
        (*list)(args...);
    }

private:
    static Listeners* Find(EventDefine eventType);
    static Listeners& Entry(EventDefine eventType);
    static Listeners& EntryToRemoveFrom(EventDefine eventType);
    static void Drop(EventDefine eventType);

    [[noreturn]] static void FailToAdd(EventDefine eventType, std::string_view signature);
    [[noreturn]] static void FailToRemove(EventDefine eventType, std::string_view signature);
    [[noreturn]] static void FailToBroadcast(EventDefine eventType);
};

}  // namespace tallygrid
