#pragma once

#include <memory>
#include <string>

#include "client/native/host_function.h"
#include "engine/core/ref.h"
#include "framework/json/json.h"

namespace tallygrid {

class NativeDelegate;

// The host's way back into the game. It is a plain value that falls silent when its client is gone. Callback
// numbers start anew with each client, so a host answers through the receiver that it had at the call.
class HostReceiver {
public:
    HostReceiver() = default;
    explicit HostReceiver(NativeDelegate& delegate);

    // Answers the call that carried callback number `id`, with JSON text. The game hears it a frame later.
    void OnCallback(int id, const std::string& content) const;
    // News under a name such as "IAP.Update", with JSON text. The game hears it inside this call.
    void OnEvent(const std::string& evt, const std::string& content) const;

private:
    Ref<NativeDelegate> _delegate;
};

// The application around the game, which gives it adverts, the store, analytics, sharing and the like. The
// game reaches it only through `NativeModule`.
class HostApplication {
public:
    // Null until the application sets one.
    static HostApplication* Ins();
    static void Set(std::shared_ptr<HostApplication> host);

    virtual ~HostApplication() = default;

    // A call of a function that the host does not serve fails in the game, and never arrives.
    virtual bool Serves(HostFunction) const { return true; }

    // Called before any other function each time that a client starts.
    virtual void SetCallback(HostReceiver receiver) = 0;

    // Any other function, with the arguments that `HostFunction` lists. It returns at once: with a text or a
    // bool where the function has a result, else with an empty handle.
    virtual JToken Call(HostFunction function, const JArray& args) = 0;
};

}  // namespace tallygrid
