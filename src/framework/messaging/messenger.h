#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "framework/messaging/listeners.h"

namespace tallygrid {

enum class MessageId : unsigned {
    None,
    TouchWrong,
    BlockState,
    GameReStart,
    HintOn,
    TouchBlock,
    ReachEndOfLevel,
    ReStartGame,
    InStartCir,
};

// A message type, given as a number or as a `MessageId`.
struct MessageType {
    MessageType(unsigned number) : Number(number) {}
    MessageType(MessageId id) : Number(static_cast<unsigned>(id)) {}

    unsigned Number;
};

// A hub whose messages are delivered at once or on the next frame. The listeners of one type must agree on
// the exact argument types, and a broadcast with other arguments reaches nobody. Its first use puts a
// `MessengerHelper` into the scene, which drives it. A listener is a method of its owner or a lambda, and
// ends with its owner; a method can also be removed.
class Messenger {
public:
    struct ListenerException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct BroadcastException : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static void AddListener(MessageType eventType, auto* owner, auto handler) {
        AddListener(eventType, MakeListener(owner, std::move(handler)));
    }

    template <class... Args>
    static void AddListener(MessageType eventType, const Listener<Args...>& callback) {
        if (!Entry(eventType).Add(callback)) FailToAdd(eventType, Listeners::SignatureOf(callback));
    }

    // The last listener of a type takes that type's queued messages with it.
    static void RemoveListener(MessageType eventType, auto* owner, auto method) {
        const auto callback = MakeListener(owner, method);
        Listeners* listeners = EntryToRemoveFrom(eventType);
        if (!listeners) return;
        if (!listeners->Remove(callback)) FailToRemove(eventType, Listeners::SignatureOf(callback));
        if (listeners->IsEmpty()) Drop(eventType);
    }

    // Both queue the message for the next `Update`, addressed to those who listen now.
    template <class... Args>
    static void Broadcast(MessageType eventType, Args... args) {
        BroadcastAsync(eventType, std::move(args)...);
    }

    template <class... Args>
    static void BroadcastAsync(MessageType eventType, Args... args) {
        if (Record record = MakeRecord(eventType, std::move(args)...)) Enqueue(std::move(record));
    }

    template <class... Args>
    static void BroadcastSync(MessageType eventType, Args... args) {
        if (Record record = MakeRecord(eventType, std::move(args)...)) Deliver(std::move(record));
    }

    // Delivers the queued messages. When a listener throws, the rest of them are dropped.
    static void Update();

    static void MarkAsPermanent(MessageType eventType);
    // Drops the listeners and the queued messages of every type that is not permanent.
    static void Cleanup();
    // Forgets every type, permanent or not, as at the program's start, so that the next use puts a new helper
    // into the scene. For a start after the engine's shutdown, which has taken the helper.
    static void Reset();

    static BroadcastException CreateBroadcastSignatureException(MessageType eventType);

private:
    struct AsyncMsgInfoBase {
        virtual ~AsyncMsgInfoBase() = default;
        virtual void Execute() = 0;

        unsigned EventType = 0;
    };

    template <class... Args>
    struct AsyncMsgInfo final : AsyncMsgInfoBase {
        void SetParam(const ListenerList<Args...>& listeners, Args... args) {
            Receivers = listeners;
            Params.emplace(std::move(args)...);
        }

        void Execute() override { std::apply(Receivers, *Params); }

        ListenerList<Args...> Receivers;
        std::optional<std::tuple<Args...>> Params;
    };

    using Record = std::unique_ptr<AsyncMsgInfoBase>;
    struct State;
    static inline State* _state = nullptr;

    template <class... Args>
    static Record MakeRecord(MessageType eventType, Args... args) {
        const Listeners* listeners = Find(eventType);
        const ListenerList<Args...>* list = listeners ? listeners->Taking<Args...>() : nullptr;
        if (!list) return nullptr;
        Record record = TakeSpare(eventType);
        if (!dynamic_cast<AsyncMsgInfo<Args...>*>(record.get()))
            record = std::make_unique<AsyncMsgInfo<Args...>>();
        record->EventType = eventType.Number;
        static_cast<AsyncMsgInfo<Args...>&>(*record).SetParam(*list, std::move(args)...);
        return record;
    }

    static State& TheState();
    static Listeners* Find(MessageType eventType);
    static Listeners& Entry(MessageType eventType);
    static Listeners* EntryToRemoveFrom(MessageType eventType);
    static void Drop(MessageType eventType);
    static Record TakeSpare(MessageType eventType);
    static void Enqueue(Record record);
    static void Deliver(Record record);

    [[noreturn]] static void FailToAdd(MessageType eventType, std::string_view signature);
    [[noreturn]] static void FailToRemove(MessageType eventType, std::string_view signature);
};

}  // namespace tallygrid
