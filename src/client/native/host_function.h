#pragma once

#include <string_view>

namespace tallygrid {

// The functions of the host application, with their arguments in order. The numbers are the protocol.
// "callback", "start" and "finish" are callback numbers, or -1 when nobody waits for the reply.
enum class HostFunction {
    Ins = 0,
    SetCallback = 1,
    ReportEvent = 2,     // (id, object of parameters)
    GetChannelName = 3,  // -> text
    GetPkgType = 4,      // -> text
    GetDeviceID = 5,     // -> text
    GetDeviceInfo = 6,   // -> JSON text
    Init = 10,           // (callback); the reply has "Config" and "LoginData"
    Login = 11,          // (JSON text, callback)
    Logout = 12,
    Order = 13,    // (JSON text, callback); any object in reply means paid
    Restore = 14,  // (JSON text, callback); any object in reply means restored
    OpenUserCenter = 15,
    Quit = 16,
    OpenWebView = 17,  // (url)
    Review = 18,
    MoreGame = 19,
    InitAds = 20,
    IsVideoAdsReady = 21,  // (placement) -> bool
    ShowVideoAds = 22,     // (placement, start, finish); the finish has "Status"
    ShowInterAds = 23,     // (placement, start, finish)
    ShowBannerAds = 24,    // (placement, start, finish, isTop)
    HideBannerAds = 25,
    ShowNativeAds = 26,  // (placement, area)
    HideNativeAds = 27,
    ShowFloatAds = 28,  // (placement, area)
    HideFloatAds = 29,
    InitLeaderboard = 30,
    ShowLeaderboard = 31,    // (id)
    ReportLeaderboard = 32,  // (id, score)
    Share = 33,              // (text, imagePath, url)
    Vibrator = 34,           // (duration, amplitude)
    ConnectSNS = 35,         // (network, callback); the reply has "Status"
    LocalNotification = 36,  // (title, message, Unix milliseconds, isRepeatDay)
    CleanNotification = 37,
    UpdatePrice = 38,  // (JSON text); answered by the event "IAP.Update"
    Home = 39,
    ShowBoxAds = 41,  // (placement, area)
    HideBoxAds = 42,
    CameraScan = 43,            // (callback)
    SavePhoto = 44,             // (callback, fileName, array of bytes)
    CheckCloudArchive = 45,     // (fileName, callback)
    UploadCloudArchive = 46,    // (fileName, callback)
    DownloadCloudArchive = 47,  // (fileName, callback)
    UpdateAdsConfig = 48,       // (JSON text)
    QueryAuthInfo = 49,         // (bizId, uid)
    FetchAppLinkData = 50,      // (callback)
};

// The function's name in the protocol, such as "showVideoAds". Empty for a number that has none.
std::string_view HostFunctionName(HostFunction function);

}  // namespace tallygrid
