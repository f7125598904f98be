/*
 * Keeps the hub's state and moves messages through it. A broadcast becomes a record holding a copy
 * of the receivers and the arguments, which is either delivered at once or queued until the
 * helper's next `Update`. After delivery the record is kept as a spare, so that the next broadcast
 * of its type can reuse it. All of this state is made on first use and has no locking, so calls
 * must come from one thread at a time.
 */
#include "framework/messaging/messenger.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "framework/messaging/messenger_helper.h"

namespace tallygrid {

struct Messenger::State {
    // Runs before `_state` is set, so nothing started here may use the hub, or it would begin
    // making another state.
    State() { SceneObject::Create("[MessengerHelper]").AddComponent<MessengerHelper>(); }

    std::map<unsigned, Listeners> Table;
    std::set<unsigned> PermanentMessages;
    std::vector<Record> Queue;
    // At most one used record of each type, for its next broadcast.
    std::map<unsigned, Record> Spares;
};

// Never destroyed but by `Reset`, as the helper cleans up whenever its scene ends, which may be while the
// program does.
Messenger::State& Messenger::TheState() {
    if (!_state) _state = new State();
    return *_state;
}

void Messenger::Update() {
    // The queue is emptied before the first delivery, so a message that a listener broadcasts now
    // waits for the next `Update` and does not disturb this loop.
    for (Record& record : std::exchange(TheState().Queue, {})) {
        // An earlier delivery may have dropped this type, and `Drop` and `Cleanup` cannot reach
        // records already taken from the queue.
        if (Find(record->EventType)) Deliver(std::move(record));
    }
}

void Messenger::MarkAsPermanent(MessageType eventType) {
    TheState().PermanentMessages.insert(eventType.Number);
}

// The marks themselves stay, so a permanent type survives later cleanups too.
void Messenger::Cleanup() {
    State& state = TheState();
    const auto passes = [&](unsigned type) { return !state.PermanentMessages.contains(type); };
    std::erase_if(state.Queue, [&](const Record& record) { return passes(record->EventType); });
    std::erase_if(state.Table, [&](const auto& entry) { return passes(entry.first); });
}

void Messenger::Reset() {
    // The pointer is cleared before the deletion, so a destructor that uses the hub meets a new
    // state and not the dying one.
    delete std::exchange(_state, nullptr);
}

Messenger::BroadcastException Messenger::CreateBroadcastSignatureException(MessageType eventType) {
    return BroadcastException(fmt::format(
        R"(Broadcasting message "{}" but listeners have a different signature than the broadcaster.)",
        eventType.Number));
}

Listeners* Messenger::Find(MessageType eventType) {
    const auto found = TheState().Table.find(eventType.Number);
    return found == TheState().Table.end() ? nullptr : &found->second;
}

Listeners& Messenger::Entry(MessageType eventType) {
    return TheState().Table[eventType.Number];
}

// Null for an unknown type, which makes the removal do nothing. An entry whose listeners have all
// ended throws instead.
Listeners* Messenger::EntryToRemoveFrom(MessageType eventType) {
    Listeners* listeners = Find(eventType);
    if (!listeners || !listeners->IsEmpty()) return listeners;
    throw ListenerException(
        fmt::format(R"(Attempting to remove listener with for event type "{}" but current listener is null.)",
                    eventType.Number));
}

void Messenger::Drop(MessageType eventType) {
    // Queued records carry their own copy of the receivers, so erasing the table entry alone would
    // not take them out.
    std::erase_if(TheState().Queue,
                  [&](const Record& record) { return record->EventType == eventType.Number; });
    TheState().Table.erase(eventType.Number);
}

Messenger::Record Messenger::TakeSpare(MessageType eventType) {
    // Leaves null behind, so a second broadcast of the type before the first is delivered makes
    // its own record and does not overwrite the first one's arguments.
    return std::move(TheState().Spares[eventType.Number]);
}

void Messenger::Enqueue(Record record) {
    TheState().Queue.push_back(std::move(record));
}

void Messenger::Deliver(Record record) {
    record->Execute();
    // Stored only after `Execute`, so that a listener broadcasting the same type cannot get the
    // record still running. If such a nested broadcast has already left a spare, this record is
    // freed.
    Record& spare = TheState().Spares[record->EventType];
    if (!spare) spare = std::move(record);
}

void Messenger::FailToAdd(MessageType eventType, std::string_view signature) {
    throw ListenerException(
        fmt::format("Attempting to add listener with inconsistent signature for event type {}. "
                    "Current listeners have type {} and listener being added has type {}",
                    eventType.Number, Entry(eventType).Signature(), signature));
}

void Messenger::FailToRemove(MessageType eventType, std::string_view signature) {
    throw ListenerException(
        fmt::format("Attempting to remove listener with inconsistent signature for event type {}. "
                    "Current listeners have type {} and listener being removed has type {}",
                    eventType.Number, Entry(eventType).Signature(), signature));
}

}  // namespace tallygrid
