/*
 * Connects the client to the host. Init must come first, as it hands over the receiver through
 * which replies and events return. Later requests pass through Call, which throws if there is no
 * host or it does not serve the function.
 */
#include "client/native/native_module.h"

#include <stdexcept>

#include <fmt/core.h>

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/defines.h"
#include "client/login/login_module.h"
#include "client/native/host_application.h"
#include "engine/platform/device.h"
#include "engine/platform/plain_text.h"
#include "framework/security/player_prefs_aes.h"

namespace tallygrid {
namespace {

// What a host answers when the player has turned tracking off.
constexpr std::string_view WithheldDeviceID = "00000000-0000-0000-0000-000000000000";

HostApplication& HostServing(HostFunction function) {
    HostApplication* host = HostApplication::Ins();
    if (!host || !host->Serves(function)) {
        throw std::runtime_error(fmt::format("NativeFunc {} not found", HostFunctionName(function)));
    }
    return *host;
}

void TakeInitReply(const JObject& reply) {
    // An empty reply is read as an object without members, so start-up still goes on to its
    // callback.
    const JObject members = reply ? reply : JObject();
    Client::Ins->Config->UpdateNativeConfig(members["Config"].OptObject());
    if (Client::Ins->Login) Client::Ins->Login->LoginData = members["LoginData"].GetObject();
}

// The host takes texts, 32-bit integers, bools and arrays as they are, and all else as a double.
JToken ToEventParameter(const JToken& value) {
    const bool isInt = value.IsNumber() && std::holds_alternative<int>(value.AsValue());
    if (isInt || value.IsString() || value.IsBool() || value.IsArray()) return value;
    const std::optional<double> number = plain_text::ParseNumber<double>(value.ToString());
    if (!number) throw std::invalid_argument("the host cannot take the parameter " + value.ToString());
    return *number;
}

}  // namespace

void NativeModule::Init(const JsonLiteDB&, const JObject&, Action cb) {
    // Registered before the host gets its receiver, so that an early configuration event finds its
    // listener.
    RegisterEvent(Defines::ConfigUpdateEvent, Client::Ins->Config.get(), &ClientConfig::UpdateThirdConfig);
    HostServing(HostFunction::SetCallback).SetCallback(HostReceiver(_nativeDelegate));
    const int onReply = Wrap([cb = std::move(cb)](const JObject& reply) {
        TakeInitReply(reply);
        cb();
    });
    Call(HostFunction::Init, {onReply});
}

JToken NativeModule::Call(HostFunction function, const JArray& args) {
    const JToken result = HostServing(function).Call(function, args);
    // Replaces an empty handle, so that callers can apply OptString or OptBool directly.
    return result ? result : JNone();
}

void NativeModule::OnEvent(const std::string& evt, const std::string& content) {
    _nativeDelegate.OnEvent(evt, content);
}

std::string NativeModule::GetDeviceID() {
    // Looks in memory, then in the stored settings, then asks the host, and last the device.
    if (_deviceID.empty()) _deviceID = PlayerPrefsAES::GetString(Defines::SettingUDID);
    if (!_deviceID.empty()) return _deviceID;

    _deviceID = plain_text::ReplaceAll(Call(HostFunction::GetDeviceID).OptString(), " ", "");
    // Runs after the spaces are removed, so an answer of blanks alone also falls back to the
    // device's identifier.
    if (_deviceID.empty() || _deviceID == WithheldDeviceID) _deviceID = device::UniqueIdentifier();
    PlayerPrefsAES::SetString(Defines::SettingUDID, _deviceID);
    return _deviceID;
}

void NativeModule::RequestTracking(const HostCallback& cb) {
    if (cb) cb(JObject{{"Status", true}});
}

void NativeModule::ReportEvent(const std::string& actionId, const JObject& parameters) {
    JObject map;
    if (parameters) {
        for (const auto& [key, value] : parameters.Members()) map.Add(key, ToEventParameter(value));
    }
    Call(HostFunction::ReportEvent, {actionId, map});
}

}  // namespace tallygrid
