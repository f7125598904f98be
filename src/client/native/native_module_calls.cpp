/*
 * Turns each typed method into one Call with the arguments in the order that `HostFunction` lists.
 * Callbacks cross as numbers from Wrap, and structured data mostly as JSON text. Nothing here
 * waits: direct answers are read from the result of Call, and the others arrive later through the
 * delegate.
 */
#include "client/native/native_module.h"

namespace tallygrid {

// Asks the host at each call; unlike the device ID, the answer is not kept.
std::string NativeModule::GetChannelName() {
    return Call(HostFunction::GetChannelName).OptString();
}

std::string NativeModule::GetPkgType() {
    return Call(HostFunction::GetPkgType).OptString();
}

JObject NativeModule::GetDeviceInfo() {
    // The null fallback lets a caller tell an unreadable answer from an object without members.
    return JObject::OptParse(Call(HostFunction::GetDeviceInfo).OptString(), nullptr);
}

void NativeModule::Login(const JObject& ext, HostCallback cb) {
    // An empty `ext` is sent as "{}", so the host still receives the text of an object.
    Call(HostFunction::Login, {ext ? ext.ToString() : "{}", Wrap(std::move(cb))});
}

void NativeModule::Logout() {
    Call(HostFunction::Logout);
}

void NativeModule::OpenUserCenter() {
    Call(HostFunction::OpenUserCenter);
}

void NativeModule::ConnectSNS(const std::string& snsName, HostCallback cb) {
    Call(HostFunction::ConnectSNS, {snsName, Wrap(std::move(cb))});
}

void NativeModule::QueryAuthInfo(const std::string& bizId, const std::string& uid) {
    Call(HostFunction::QueryAuthInfo, {bizId, uid});
}

void NativeModule::Order(const JObject& info, HostCallback cb) {
    // A reply that is no JSON object reaches the callback as an empty handle, which here means not
    // paid.
    Call(HostFunction::Order, {info.ToString(), Wrap(std::move(cb))});
}

void NativeModule::Restore(const JObject& info, HostCallback cb) {
    Call(HostFunction::Restore, {info.ToString(), Wrap(std::move(cb))});
}

// Takes no callback. Register a listener for the answering event before calling, since an event
// without one is dropped.
void NativeModule::UpdatePrice(const JObject& info) {
    Call(HostFunction::UpdatePrice, {info.ToString()});
}

void NativeModule::InitAds() {
    Call(HostFunction::InitAds);
}

void NativeModule::UpdateAdsConfig(const JObject& info) {
    Call(HostFunction::UpdateAdsConfig, {info.ToString()});
}

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    return Call(HostFunction::IsVideoAdsReady, {placement}).OptBool();
}

void NativeModule::ShowVideoAds(const std::string& placement, HostCallback start, HostCallback finish) {
    // A braced list is evaluated from left to right, so `start` gets the lower number, for example
    // 7 and `finish` 8. An empty callback is sent as -1 and uses up no number.
    Call(HostFunction::ShowVideoAds, {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}

void NativeModule::ShowInterAds(const std::string& placement, HostCallback start, HostCallback finish) {
    Call(HostFunction::ShowInterAds, {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}

void NativeModule::ShowBannerAds(const std::string& placement, HostCallback start, HostCallback finish,
                                 bool isTop) {
    // `isTop` follows both callback numbers, so the first three arguments match those of the other
    // two calls.
    Call(HostFunction::ShowBannerAds, {placement, Wrap(std::move(start)), Wrap(std::move(finish)), isTop});
}

// Carries no placement, so it cannot single out one banner.
void NativeModule::HideBannerAds() {
    Call(HostFunction::HideBannerAds);
}

void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
    Call(HostFunction::ShowNativeAds, {placement, info});
}

void NativeModule::HideNativeAds() {
    Call(HostFunction::HideNativeAds);
}

void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
    Call(HostFunction::ShowFloatAds, {placement, info});
}

void NativeModule::HideFloatAds() {
    Call(HostFunction::HideFloatAds);
}

void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
    Call(HostFunction::ShowBoxAds, {placement, info});
}

void NativeModule::HideBoxAds() {
    Call(HostFunction::HideBoxAds);
}

void NativeModule::InitLeaderboard() {
    Call(HostFunction::InitLeaderboard);
}

void NativeModule::ShowLeaderboard(const std::string& id) {
    Call(HostFunction::ShowLeaderboard, {id});
}

void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
    // The score crosses as text, just as the caller wrote it.
    Call(HostFunction::ReportLeaderboard, {id, score});
}

void NativeModule::CheckCloudArchive(const std::string& fileName, HostCallback cb) {
    Call(HostFunction::CheckCloudArchive, {fileName, Wrap(std::move(cb))});
}

void NativeModule::UploadCloudArchive(const std::string& fileName, HostCallback cb) {
    Call(HostFunction::UploadCloudArchive, {fileName, Wrap(std::move(cb))});
}

void NativeModule::DownloadCloudArchive(const std::string& fileName, HostCallback cb) {
    Call(HostFunction::DownloadCloudArchive, {fileName, Wrap(std::move(cb))});
}

void NativeModule::LocalNotification(const std::string& title, const std::string& message, std::int64_t time,
                                     bool isRepeatDay) {
    // `time` must stay 64 bits wide: a value such as 1,700,000,000,000 is far above the 32-bit
    // limit of 2,147,483,647.
    Call(HostFunction::LocalNotification, {title, message, time, isRepeatDay});
}

void NativeModule::CleanNotification() {
    Call(HostFunction::CleanNotification);
}

void NativeModule::Quit() {
    Call(HostFunction::Quit);
}

void NativeModule::Home() {
    Call(HostFunction::Home);
}

void NativeModule::Review() {
    Call(HostFunction::Review);
}

void NativeModule::MoreGame() {
    Call(HostFunction::MoreGame);
}

void NativeModule::OpenNativeView(const std::string& url) {
    // The method and the host function have different names; the protocol knows this one as
    // "openWebView".
    Call(HostFunction::OpenWebView, {url});
}

void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
    Call(HostFunction::Share, {text, imagePath, url});
}

void NativeModule::Vibrator(int duration, int amplitude) {
    Call(HostFunction::Vibrator, {duration, amplitude});
}

void NativeModule::CameraScan(HostCallback cb) {
    Call(HostFunction::CameraScan, {Wrap(std::move(cb))});
}

void NativeModule::SavePhoto(HostCallback cb, const std::string& fileName,
                             std::span<const std::uint8_t> image) {
    Call(HostFunction::SavePhoto,
         {Wrap(std::move(cb)), fileName, JArray::From(image, [](int byte) { return byte; })});
}

void NativeModule::FetchAppLinkData(HostCallback onDone) {
    Call(HostFunction::FetchAppLinkData, {Wrap(std::move(onDone))});
}

}  // namespace tallygrid
