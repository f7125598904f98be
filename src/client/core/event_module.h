#pragma once

#include <unordered_map>

#include "client/core/base_module.h"
#include "client/core/client_event.h"

namespace tallygrid {

// Holds the listeners of every `ClientEvent` for the life of one client.
class EventModule : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;

    void Register(const ClientEvent& evt, EventListener listener);
    void Remove(const ClientEvent& evt, const EventListener& listener);
    void RemoveOwnedBy(const ClientEvent& evt, const Tracked* owner);
    void RemoveAll(const ClientEvent& evt);
    void RemoveAll();
    void Trigger(const ClientEvent& evt, const Args& args);

private:
    std::unordered_map<int, ListenerList<const Args&>> _evtMap;
};

}  // namespace tallygrid
