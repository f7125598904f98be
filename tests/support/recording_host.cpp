/*
 * Notes each call from the game and passes it to the handler set for its function, if there is
 * one. Replies travel the other way: the callback number is read from the recorded arguments and
 * given to the receiver with the content.
 */
#include "support/recording_host.h"

#include <algorithm>
#include <stdexcept>

namespace tallygrid {

RecordingHost::RecordingHost() {
    Handle(HostFunction::Init, [this](const JArray&) {
        // This works inside the handler because Call records before it dispatches, so the last
        // "init" is the current one. Config and LoginData are read at that moment, so a test can
        // set them until then.
        Reply(HostFunction::Init, 0, JObject{{"Config", Config}, {"LoginData", LoginData}}.ToString());
        return JToken();
    });
    Return(HostFunction::GetDeviceID, "device-1");
    Return(HostFunction::GetPkgType, "test-package");
    Return(HostFunction::GetDeviceInfo, R"({"model":"test"})");
    Return(HostFunction::IsVideoAdsReady, true);
}

JToken RecordingHost::Call(HostFunction function, const JArray& args) {
    Calls.push_back({function, args});
    const auto handler = _handlers.find(function);
    // A function without a handler is still recorded and yields an empty token.
    return handler == _handlers.end() ? JToken() : handler->second(args);
}

void RecordingHost::Return(HostFunction function, JToken result) {
    Handle(function, [result = std::move(result)](const JArray&) { return result; });
}

std::vector<std::string> RecordingHost::CallsOf(HostFunction function) const {
    std::vector<std::string> texts;
    for (const Record& call : Calls) {
        if (call.Function == function) texts.push_back(call.Args.ToString());
    }
    return texts;
}

JArray RecordingHost::LastArgs(HostFunction function) const {
    // Searching from the back finds the newest call.
    const auto last = std::ranges::find(Calls.rbegin(), Calls.rend(), function, &Record::Function);
    if (last == Calls.rend())
        throw std::logic_error(std::string(HostFunctionName(function)) + " was not called");
    return last->Args;
}

void RecordingHost::Reply(HostFunction function, int position, const std::string& content) const {
    Receiver.OnCallback(LastArgs(function)[position].AsInt(), content);
}

}  // namespace tallygrid
