/*
 * Keeps one listener list for each event, under the event's number, and runs that list when the
 * event is triggered.
 */
#include "client/core/event_module.h"

#include "engine/platform/log.h"

namespace tallygrid {

void EventModule::Init(const JsonLiteDB&, const JObject&, Action cb) {
    cb();
}

void EventModule::Register(const ClientEvent& evt, EventListener listener) {
    // The list is made here by `[]` when the event gets its first listener.
    _evtMap[evt.ID].Add(std::move(listener));
}

void EventModule::Remove(const ClientEvent& evt, const EventListener& listener) {
    _evtMap[evt.ID].Remove(listener);
}

void EventModule::RemoveOwnedBy(const ClientEvent& evt, const Tracked* owner) {
    _evtMap[evt.ID].RemoveOwnedBy(owner);
}

void EventModule::RemoveAll(const ClientEvent& evt) {
    _evtMap.erase(evt.ID);
}

void EventModule::RemoveAll() {
    _evtMap.clear();
}

void EventModule::Trigger(const ClientEvent& evt, const Args& args) {
    // `find` instead of `[]`, so that triggering an event nobody listens to adds no empty list.
    const auto entry = _evtMap.find(evt.ID);
    if (entry != _evtMap.end()) log::Guard([&] { entry->second(args); });
}

}  // namespace tallygrid
