#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/json/json.h"
#include "framework/messaging/listener_list.h"

namespace tallygrid {

// Content that is not a JSON object arrives at either of these as an empty handle.
using HostCallback = std::function<void(const JObject& reply)>;
using HostEventListener = Listener<const JObject&>;

// Who waits for which reply of the host, and who listens to which of its events.
class NativeDelegate : public Tracked {
public:
    static constexpr int NoCallback = -1;

    // The number under which the host is to answer; `NoCallback` for an empty callback.
    int WrapCallback(HostCallback cb);
    // Runs the callback in the next frame, and only for the first reply.
    void OnCallback(int id, const std::string& content);

    void RegisterEvent(const std::string& evt, HostEventListener listener);
    void RemoveEvent(const std::string& evt, const HostEventListener& listener);
    void OnEvent(const std::string& evt, const std::string& content) const;

private:
    std::map<std::string, ListenerList<const JObject&>> _evtList;
    std::map<int, HostCallback> _cbList;
    int _cbID = 0;
};

}  // namespace tallygrid
