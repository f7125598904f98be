/*
 * Carries out the game's bridge calls on a desktop: `Call` logs a call, performs it, then looks up
 * the direct result, which depends on the function alone. Replies go back through the receiver
 * from `SetCallback`, so that has to come before any call that answers. Adverts, purchases and the
 * question before quitting become panels on one `HostScreen`, made at first need, and their
 * replies wait in signal handlers. Banner replies wait in a list until the banner is hidden.
 */
#include "host/desktop_host.h"

#include <utility>

#include "client/core/defines.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/plain_text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"
#include "host/host_panel.h"
#include "host/host_screen.h"
#include "host/order_summary.h"

namespace tallygrid {
namespace {

constexpr size_t MaxRecordedCalls = 4096;
constexpr const char* PlatformName = "desktop";

JObject DeviceInfo() {
    return {{"platform", PlatformName},
            {"language", device::LanguageName(device::Language())},
            {"screenWidth", static_cast<int>(screen::PixelSize().x)},
            {"screenHeight", static_cast<int>(screen::PixelSize().y)}};
}

// The value handed straight back to the caller. Device info goes back as JSON text, not as an
// object, and functions without a direct result give null.
JToken ResultOf(HostFunction function) {
    switch (function) {
        case HostFunction::GetChannelName:
        case HostFunction::GetPkgType: return PlatformName;
        case HostFunction::GetDeviceID: return device::UniqueIdentifier();
        case HostFunction::GetDeviceInfo: return DeviceInfo().ToString();
        case HostFunction::IsVideoAdsReady: return device::IsNetworkReachable();
        default: return nullptr;
    }
}

}  // namespace

DesktopHost::DesktopHost(JObject config) : _config(std::move(config)) {}

void DesktopHost::SetCallback(HostReceiver receiver) {
    Record(HostFunction::SetCallback, {});
    _receiver = std::move(receiver);
    // Whatever is still on show belongs to an earlier client.
    _bannerFinishes.clear();
    // The banner replies above are dropped unsent, since they carry the earlier receiver. Clearing
    // `_screen` as well makes the next `Screen()` build a new one.
    if (_screen) std::exchange(_screen, nullptr)->Object().Destroy();
}

JToken DesktopHost::Call(HostFunction function, const JArray& args) {
    Record(function, args);
    Perform(function, args);
    return ResultOf(function);
}

// Empties the log while taking it, so asking twice in a row gives nothing the second time.
std::vector<DesktopHost::RecordedCall> DesktopHost::TakeCalls() {
    const std::deque<RecordedCall> calls = std::exchange(_calls, {});
    return {calls.begin(), calls.end()};
}

void DesktopHost::Record(HostFunction function, const JArray& args) {
    // Tested before the push, so the log never grows past the limit: call 4097 pushes out the
    // first. The arguments are copied to keep them as they were at the time of the call.
    if (_calls.size() == MaxRecordedCalls) _calls.pop_front();
    _calls.push_back({std::string(HostFunctionName(function)), args.Copy()});
}

// The place of the callback number differs by function: argument 0 for `Init`, 1 for `Login`, and
// both 1 and 2 for adverts. Cases that reply directly do so before `Call` returns, so the game can
// be called back in the middle of its own call.
void DesktopHost::Perform(HostFunction function, const JArray& args) {
    using enum HostFunction;
    switch (function) {
        case Init: return ReplyTo(args[0]).Send({{"Config", _config}, {"LoginData", JObject()}});
        case Login: return ReplyTo(args[1]).Send({});

        case Order: return AskToPay(JObject::OptParse(args[0].AsString()), ReplyTo(args[1]));
        // Gets the same empty answer as a declined purchase.
        case Restore: return ReplyTo(args[1]).SendNothing();
        // There is no store whose prices could replace the game's own.
        case UpdatePrice: return _receiver.OnEvent(Defines::IAPUpdateEvent, "{}");

        case ShowVideoAds: return ShowFullScreenAdvert("Host/Video", ReplyTo(args[1]), ReplyTo(args[2]));
        case ShowInterAds:
            return ShowFullScreenAdvert("Host/Interstitial", ReplyTo(args[1]), ReplyTo(args[2]));
        case ShowBannerAds: return ShowBanner(ReplyTo(args[1]), ReplyTo(args[2]), args[3].AsBool());
        case HideBannerAds: return HideBanner();

        case Quit: return AskToQuit();
        case Share: return CopyForSharing(args[0].AsString(), args[2].AsString());
        case Review: return Screen().ShowNotice("Host_Notice_Review");
        case OpenWebView: return OpenPage(args[0].AsString());

        case CameraScan:
        case SavePhoto:
        case FetchAppLinkData: return ReplyTo(args[0]).SendStatus(false);
        case ConnectSNS:
        case CheckCloudArchive:
        case UploadCloudArchive:
        case DownloadCloudArchive: return ReplyTo(args[1]).SendStatus(false);

        default: return;
    }
}

HostScreen& DesktopHost::Screen() {
    if (!_screen) _screen = HostScreen::Create();
    return *_screen;
}

// The replies are captured by value because the panel outlives this call. The handlers are
// connected after `Enqueue` has returned, which relies on the panel's `OnStart` running later than
// that.
void DesktopHost::ShowFullScreenAdvert(const std::string& panel, const HostReply& start,
                                       const HostReply& finish) {
    HostPanel& advert = Screen().Enqueue(panel);
    advert.OnOpened.Connect(this, [start] { start.Send({}); });
    advert.OnClosed.Connect(this, [finish](bool wasAccepted) { finish.SendStatus(wasAccepted); });
}

void DesktopHost::ShowBanner(const HostReply& start, const HostReply& finish, bool isTop) {
    Screen().ShowBanner(isTop);
    start.Send({});
    // Showing a banner twice before hiding it leaves two entries here, and one `HideBanner`
    // answers both.
    _bannerFinishes.push_back(finish);
}

void DesktopHost::HideBanner() {
    // Uses `_screen` directly, so that hiding does not create a screen just to hide nothing on it.
    if (_screen) _screen->HideBanner();
    // The list is emptied before the first reply goes out. A callback that shows another banner
    // thus adds to the new list, not to the one being walked.
    for (const HostReply& finish : std::exchange(_bannerFinishes, {})) finish.Send({});
}

void DesktopHost::AskToPay(const JObject& order, const HostReply& reply) {
    HostPanel& sheet = Screen().Enqueue("Host/Order");
    sheet.Object().Require<OrderSummary>().SetOrder(order);
    sheet.OnClosed.Connect(this, [reply](bool wasBought) {
        if (wasBought) {
            reply.SendStatus(true);
        } else {
            reply.SendNothing();
        }
    });
}

void DesktopHost::AskToQuit() {
    Screen().Enqueue("Host/Quit").OnClosed.Connect(this, [](bool wasConfirmed) {
        if (wasConfirmed) engine::RequestQuit();
    });
}

void DesktopHost::CopyForSharing(const std::string& text, const std::string& url) {
    // With an empty text or address the joining space would be left at one end, so it is trimmed
    // off.
    device::SetClipboard(std::string(plain_text::Trim(text + " " + url)));
    Screen().ShowNotice("Host_Notice_Share");
}

void DesktopHost::OpenPage(const std::string& url) {
    if (device::IsWebAddress(url)) {
        device::OpenUrl(url);
    } else {
        Screen().ShowNotice("Host_Notice_NoPage");
    }
}

}  // namespace tallygrid
