/*
 * Holds the one table of listeners by event, and the steps that the hub's templates call on it.
 * Adding creates a missing entry, removing demands one with a live listener, and a broadcast only
 * looks. Mismatches end in a thrown error that names the event.
 */
#include "framework/messaging/event_center.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/types/enum_name.h"

namespace tallygrid {
namespace {

std::map<EventDefine, Listeners>& EventTable() {
    static std::map<EventDefine, Listeners> table;
    return table;
}

// The format is checked only at run time: its first placeholder takes the event's name, and the
// others must match `values` in number and order.
template <class... Values>
[[noreturn]] void Fail(std::string_view format, EventDefine eventType, const Values&... values) {
    throw std::runtime_error(fmt::format(fmt::runtime(format), EnumName(eventType), values...));
}

}  // namespace

Listeners* EventCenter::Find(EventDefine eventType) {
    const auto found = EventTable().find(eventType);
    return found == EventTable().end() ? nullptr : &found->second;
}

// Creates an empty entry for a new event, whose argument types the first listener then sets.
Listeners& EventCenter::Entry(EventDefine eventType) {
    return EventTable()[eventType];
}

Listeners& EventCenter::EntryToRemoveFrom(EventDefine eventType) {
    Listeners* listeners = Find(eventType);
    if (!listeners) Fail("移除监听错误：没有事件码{}", eventType);
    // An entry also counts as empty when the owners of all its listeners are gone.
    if (listeners->IsEmpty()) Fail("移除监听错误：事件{}没有对应的委托", eventType);
    return *listeners;
}

// May happen during a broadcast of the same event, which goes on because it walks a copy of the
// listeners.
void EventCenter::Drop(EventDefine eventType) {
    EventTable().erase(eventType);
}

void EventCenter::FailToAdd(EventDefine eventType, std::string_view signature) {
    Fail("尝试为事件{}添加不同类型的委托，当前事件所对应的委托是{}，要添加的委托类型为{}", eventType,
         Entry(eventType).Signature(), signature);
}

void EventCenter::FailToRemove(EventDefine eventType, std::string_view signature) {
    Fail("移除监听错误：尝试为事件{}移除不同类型的委托，当前委托类型为{}，要移除的委托类型为{}", eventType,
         Entry(eventType).Signature(), signature);
}

void EventCenter::FailToBroadcast(EventDefine eventType) {
    Fail("广播事件错误：事件{}对应委托具有不同的类型", eventType);
}

}  // namespace tallygrid
