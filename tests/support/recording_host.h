#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/native/host_application.h"

namespace tallygrid {

// A host that notes every call and answers as a test tells it to. By itself it answers "init", describes a
// device, and has a video ready.
class RecordingHost : public HostApplication {
public:
    struct Record {
        HostFunction Function;
        JArray Args;
    };

    using Handler = std::function<JToken(const JArray& args)>;

    RecordingHost();

    bool Serves(HostFunction function) const override { return !Unserved.contains(function); }
    void SetCallback(HostReceiver receiver) override { Receiver = receiver; }
    JToken Call(HostFunction function, const JArray& args) override;

    // Each takes the place of what the function did before.
    void Handle(HostFunction function, Handler handler) { _handlers[function] = std::move(handler); }
    void Return(HostFunction function, JToken result);

    // The arguments of each call of the function, as JSON text.
    std::vector<std::string> CallsOf(HostFunction function) const;
    // Throws when the function was never called.
    JArray LastArgs(HostFunction function) const;
    // Answers the last call of the function under the callback number that is its argument `position`. The
    // game hears it in the next frame.
    void Reply(HostFunction function, int position, const std::string& content) const;

    // What "init" is answered with.
    JObject Config;
    JObject LoginData;

    std::set<HostFunction> Unserved;
    std::vector<Record> Calls;
    HostReceiver Receiver;

private:
    std::map<HostFunction, Handler> _handlers;
};

}  // namespace tallygrid
