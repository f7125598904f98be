/*
 * Holds the current host for the whole program, and forwards its replies and events to the
 * delegate.
 */
#include "client/native/host_application.h"

#include "client/native/native_delegate.h"

namespace tallygrid {
namespace {

std::shared_ptr<HostApplication> current;

}  // namespace

HostReceiver::HostReceiver(NativeDelegate& delegate) : _delegate(delegate) {}

void HostReceiver::OnCallback(int id, const std::string& content) const {
    // The reference tests false once the delegate is gone, and the reply is dropped.
    if (_delegate) _delegate->OnCallback(id, content);
}

void HostReceiver::OnEvent(const std::string& evt, const std::string& content) const {
    if (_delegate) _delegate->OnEvent(evt, content);
}

HostApplication* HostApplication::Ins() {
    return current.get();
}

void HostApplication::Set(std::shared_ptr<HostApplication> host) {
    current = std::move(host);
}

}  // namespace tallygrid
