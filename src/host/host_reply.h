#pragma once

#include <string>

#include "client/native/host_application.h"

namespace tallygrid {

// An answer that the host owes: a callback number, with the receiver that handed it out.
struct HostReply {
    HostReceiver Receiver;
    int CallbackNumber;

    void Send(const JObject& content) const { Receiver.OnCallback(CallbackNumber, content.ToString()); }
    void SendStatus(bool status) const { Send({{"Status", status}}); }
    // For a purchase, any object at all would mean that it was paid.
    void SendNothing() const { Receiver.OnCallback(CallbackNumber, ""); }
};

}  // namespace tallygrid
