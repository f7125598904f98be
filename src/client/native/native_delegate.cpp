/*
 * Matches replies to waiting callbacks by number, and passes events to listeners by name.
 */
#include "client/native/native_delegate.h"

#include "client/core/client.h"

namespace tallygrid {
namespace {

// Never an empty object in place of none: to an order, any object means paid.
JObject ParseContent(const std::string& content) {
    return JObject::OptParse(content, nullptr);
}

// Takes both parameters by value, since the coroutine outlives the call that started it.
Task DeliverNextFrame(HostCallback cb, std::string content) {
    co_await Wait::NextFrame();
    cb(ParseContent(content));
}

}  // namespace

int NativeDelegate::WrapCallback(HostCallback cb) {
    if (!cb) return NoCallback;
    // Counts up before use, so the first number is 1 and none meets the -1 of `NoCallback`.
    _cbList[++_cbID] = std::move(cb);
    return _cbID;
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
    // Taking the entry out first means that a repeated or unknown number finds nothing.
    const auto entry = _cbList.extract(id);
    if (entry && Client::Ins) Client::Ins->StartTask(DeliverNextFrame(std::move(entry.mapped()), content));
}

void NativeDelegate::RegisterEvent(const std::string& evt, HostEventListener listener) {
    _evtList[evt].Add(std::move(listener));
}

void NativeDelegate::RemoveEvent(const std::string& evt, const HostEventListener& listener) {
    _evtList[evt].Remove(listener);
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) const {
    const auto entry = _evtList.find(evt);
    if (entry != _evtList.end()) entry->second(ParseContent(content));
}

}  // namespace tallygrid
