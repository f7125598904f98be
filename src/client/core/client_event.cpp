/*
 * Passes each call on a static event to the event module of whichever client exists at that
 * moment, with the event itself saying whose listeners are meant.
 */
#include "client/core/client_event.h"

#include "client/core/client.h"
#include "client/core/event_module.h"

namespace tallygrid {
namespace {

EventModule* CurrentEvents() {
    // Looked up anew on each call, since a static event outlives any one client; a registration
    // made without a client is dropped, not kept for a later one.
    return Client::Ins ? Client::Ins->Event : nullptr;
}

}  // namespace

void ClientEvent::Register(EventListener listener) const {
    if (EventModule* events = CurrentEvents()) events->Register(*this, std::move(listener));
}

void ClientEvent::Remove(const EventListener& listener) const {
    if (EventModule* events = CurrentEvents()) events->Remove(*this, listener);
}

void ClientEvent::RemoveOwnedBy(const Tracked* owner) const {
    if (EventModule* events = CurrentEvents()) events->RemoveOwnedBy(*this, owner);
}

void ClientEvent::RemoveAll() const {
    if (EventModule* events = CurrentEvents()) events->RemoveAll(*this);
}

void ClientEvent::Trigger(const Args& args) const {
    if (EventModule* events = CurrentEvents()) events->Trigger(*this, args);
}

}  // namespace tallygrid
