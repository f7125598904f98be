/*
 * Puts a `std::any` front on `Messenger`, sharing its table, queue and permanent marks. Because
 * the hub matches exact argument types, listeners added here hear broadcasts made here with the
 * same number of arguments, but not a plain `Messenger` broadcast of an `int`. The types inside
 * are not compared; the listener has to cast each value to what was sent.
 */
#pragma once

#include <any>
#include <memory>

#include "framework/messaging/messenger.h"

namespace tallygrid {

// `Messenger` for callers whose arguments have no fixed types: each travels as a `std::any`.
class ObjectMessenger {
public:
    using MsgCallback1 = Listener<std::any>;
    using MsgCallback2 = Listener<std::any, std::any>;
    using MsgCallback3 = Listener<std::any, std::any, std::any>;

    // Made on first use, and again after it was replaced by null.
    static ObjectMessenger& Instance() {
        if (!_instance) _instance = std::make_shared<ObjectMessenger>();
        return *_instance;
    }
    // The old instance is destroyed if this was its last owner, so a reference from `Instance`
    // must not be kept across this call.
    static void SetInstance(std::shared_ptr<ObjectMessenger> instance) { _instance = std::move(instance); }

    void AddListener(MessageType eventType, Listener<> callback) {
        Messenger::AddListener(eventType, callback);
    }
    void AddListener1(MessageType eventType, MsgCallback1 callback) {
        Messenger::AddListener(eventType, callback);
    }
    void AddListener2(MessageType eventType, MsgCallback2 callback) {
        Messenger::AddListener(eventType, callback);
    }
    void AddListener3(MessageType eventType, MsgCallback3 callback) {
        Messenger::AddListener(eventType, callback);
    }

    // Arguments are taken by value, so a string literal arrives as a `const char*`, not a
    // `std::string`. One that is already a `std::any` is copied, not wrapped again.
    void Broadcast(MessageType eventType, auto... args) {
        Messenger::Broadcast(eventType, std::any(args)...);
    }
    void BroadcastAsync(MessageType eventType, auto... args) {
        Messenger::BroadcastAsync(eventType, std::any(args)...);
    }
    void BroadcastSync(MessageType eventType, auto... args) {
        Messenger::BroadcastSync(eventType, std::any(args)...);
    }

private:
    static inline std::shared_ptr<ObjectMessenger> _instance;
};

}  // namespace tallygrid
