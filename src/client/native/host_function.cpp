/*
 * Finds a host function's protocol name by searching a constant table from the top.
 */
#include "client/native/host_function.h"

namespace tallygrid {

std::string_view HostFunctionName(HostFunction function) {
    using enum HostFunction;
    // Each row names its enumerator because the numbers have gaps, as from 6 to 10 and from 39 to
    // 41, so a number cannot serve as an index. The views point to string literals, so a returned
    // name stays valid.
    static constexpr struct {
        HostFunction Function;
        std::string_view Name;
    } Names[] = {
        {Ins, "ins"},
        {SetCallback, "setCallback"},
        {ReportEvent, "reportEvent"},
        {GetChannelName, "getChannelName"},
        {GetPkgType, "getPkgType"},
        {GetDeviceID, "getDeviceID"},
        {GetDeviceInfo, "getDeviceInfo"},
        {Init, "init"},
        {Login, "login"},
        {Logout, "logout"},
        {Order, "order"},
        {Restore, "restore"},
        {OpenUserCenter, "openUserCenter"},
        {Quit, "quit"},
        {OpenWebView, "openWebView"},
        {Review, "review"},
        {MoreGame, "moreGame"},
        {InitAds, "initAds"},
        {IsVideoAdsReady, "isVideoAdsReady"},
        {ShowVideoAds, "showVideoAds"},
        {ShowInterAds, "showInterAds"},
        {ShowBannerAds, "showBannerAds"},
        {HideBannerAds, "hideBannerAds"},
        {ShowNativeAds, "showNativeAds"},
        {HideNativeAds, "hideNativeAds"},
        {ShowFloatAds, "showFloatAds"},
        {HideFloatAds, "hideFloatAds"},
        {InitLeaderboard, "initLeaderboard"},
        {ShowLeaderboard, "showLeaderboard"},
        {ReportLeaderboard, "reportLeaderboard"},
        {Share, "share"},
        {Vibrator, "vibrator"},
        {ConnectSNS, "connectSNS"},
        {LocalNotification, "localNotification"},
        {CleanNotification, "cleanNotification"},
        {UpdatePrice, "updatePrice"},
        {Home, "home"},
        {ShowBoxAds, "showBoxAds"},
        {HideBoxAds, "hideBoxAds"},
        {CameraScan, "cameraScan"},
        {SavePhoto, "savePhoto"},
        {CheckCloudArchive, "checkCloudArchive"},
        {UploadCloudArchive, "uploadCloudArchive"},
        {DownloadCloudArchive, "downloadCloudArchive"},
        {UpdateAdsConfig, "updateAdsConfig"},
        {QueryAuthInfo, "queryAuthInfo"},
        {FetchAppLinkData, "fetchAppLinkData"},
    };
    // For 22 the search stops at the ShowVideoAds row and returns "showVideoAds".
    for (const auto& entry : Names) {
        if (entry.Function == function) return entry.Name;
    }
    // Reached for a number such as 40, and also for an enumerator added to the header without a
    // row here. The error text in NativeModule would then lack the name.
    return {};
}

}  // namespace tallygrid
