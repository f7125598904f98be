#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "client/core/base_module.h"
#include "client/native/host_function.h"
#include "client/native/native_delegate.h"

namespace tallygrid {

// The game's only channel to the host application. Calls return at once; a callback runs in the frame after
// the host's reply, at most once, and may be empty. It is kept for the life of the client, so wrap one that
// needs a screen in `WhileAlive`. A call throws when the host does not serve the function.
class NativeModule : public BaseModule, public Tracked {
public:
    // Calls back once the host has answered with its configuration and login data.
    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;

    // `listener` is a method of `owner` or a lambda, and takes `const JObject&`.
    template <class T, class Callback>
    void RegisterEvent(const std::string& evt, T* owner, Callback listener) {
        _nativeDelegate.RegisterEvent(evt, HostEventListener(owner, std::move(listener)));
    }
    template <class T, class Method>
    void RemoveEvent(const std::string& evt, T* owner, Method method) {
        _nativeDelegate.RemoveEvent(evt, HostEventListener(owner, method));
    }
    // Delivers an event as if the host had sent it.
    void OnEvent(const std::string& evt, const std::string& content);

    // Fixed at its first use on a device.
    std::string GetDeviceID();
    std::string GetChannelName();
    std::string GetPkgType();
    // An empty handle when the host's answer is no object.
    JObject GetDeviceInfo();
    // Answers at once that tracking is allowed.
    void RequestTracking(const HostCallback& cb);
    void ReportEvent(const std::string& actionId, const JObject& parameters = nullptr);

    void Login(const JObject& ext, HostCallback cb);
    void Logout();
    void OpenUserCenter();
    void ConnectSNS(const std::string& snsName, HostCallback cb);
    void QueryAuthInfo(const std::string& bizId, const std::string& uid);

    // For these two any object in reply means success.
    void Order(const JObject& info, HostCallback cb);
    void Restore(const JObject& info, HostCallback cb);
    void UpdatePrice(const JObject& info);

    void InitAds();
    void UpdateAdsConfig(const JObject& info);
    bool IsVideoAdsReady(const std::string& placement);
    void ShowVideoAds(const std::string& placement, HostCallback start, HostCallback finish);
    void ShowInterAds(const std::string& placement, HostCallback start, HostCallback finish);
    void ShowBannerAds(const std::string& placement, HostCallback start, HostCallback finish, bool isTop);
    void HideBannerAds();
    void ShowNativeAds(const std::string& placement, const std::string& info);
    void HideNativeAds();
    void ShowFloatAds(const std::string& placement, const std::string& info);
    void HideFloatAds();
    void ShowBoxAds(const std::string& placement, const std::string& info);
    void HideBoxAds();

    void InitLeaderboard();
    void ShowLeaderboard(const std::string& id);
    void ReportLeaderboard(const std::string& id, const std::string& score);

    void CheckCloudArchive(const std::string& fileName, HostCallback cb);
    void UploadCloudArchive(const std::string& fileName, HostCallback cb);
    void DownloadCloudArchive(const std::string& fileName, HostCallback cb);

    // `time` is in Unix milliseconds.
    void LocalNotification(const std::string& title, const std::string& message, std::int64_t time,
                           bool isRepeatDay);
    void CleanNotification();

    void Quit();
    void Home();
    void Review();
    void MoreGame();
    void OpenNativeView(const std::string& url);
    void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    void Vibrator(int duration, int amplitude);
    void CameraScan(HostCallback cb);
    void SavePhoto(HostCallback cb, const std::string& fileName, std::span<const std::uint8_t> image);
    void FetchAppLinkData(HostCallback onDone);

private:
    JToken Call(HostFunction function, const JArray& args = {});
    int Wrap(HostCallback cb) { return _nativeDelegate.WrapCallback(std::move(cb)); }

    NativeDelegate _nativeDelegate;
    std::string _deviceID;
};

}  // namespace tallygrid
