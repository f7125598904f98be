/*
 * Fetches adverts from the cross-promotion service and holds the latest one. A request is posted
 * as a form, awaited frame by frame in a client task and reduced to an Outcome, which reaches the
 * caller as success, data and error. VeluAdInfo sends its reward claims through the same
 * RequestAPI.
 */
#include "client/ads/velu_ads.h"

#include "client/ads/ad_show_time.h"
#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/service_addresses.h"
#include "client/native/native_module.h"
#include "engine/platform/log.h"
#include "engine/platform/web_request.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"

namespace tallygrid {
namespace {

constexpr int SuccessCode = 1;

struct Outcome {
    // An empty handle after a failure.
    JToken Data;
    std::string Error;
};

Outcome LoggedFailure(const std::string& error) {
    log::Error("{}", error);
    return {nullptr, error};
}

// A transport error or a malformed reply is logged as well as returned. A refusal by the service
// only passes on its own message.
Outcome OutcomeOf(const WebRequest& request) {
    if (!request.Error().empty()) return LoggedFailure(request.Error());
    const JObject reply = JObject::OptParse(request.Body(), nullptr);
    if (!reply) return {nullptr, "返回值为空"};
    try {
        if (reply["code"].AsInt() == SuccessCode) return {reply["data"], {}};
        return {nullptr, reply["msg"].AsString()};
    } catch (const std::exception& failure) {
        return LoggedFailure(failure.what());
    }
}

// Both parameters are taken by value because the coroutine outlives the call that created it;
// references could dangle after the first wait.
Task AwaitReply(WebRequestPtr request, VeluAds::ReplyCallback onDone) {
    while (!request->IsDone()) co_await Wait::NextFrame();
    const Outcome outcome = OutcomeOf(*request);
    onDone(static_cast<bool>(outcome.Data), outcome.Data, outcome.Error);
}

}  // namespace

void VeluAds::GetAd(AdvertCallback onDone) {
    // The error is a copy so that TakeAdvert can replace it: a reply that succeeded but holds an
    // unusable advert is reported as a failure.
    const auto onReply = [this, onDone](bool success, const JToken& data, std::string error) {
        if (success) error = TakeAdvert(data);
        const bool wasTaken = success && error.empty();
        if (onDone) onDone(wasTaken, wasTaken ? AdInfo : nullptr, error);
    };
    // The reply writes to this object, hence the guard on its lifetime.
    RequestAPI(DeviceForm(), ServiceUrl("/api/Adv/get_adv"), WhileAlive(this, onReply));
}

std::string VeluAds::TakeAdvert(const JToken& data) {
    try {
        // The pointer is assigned only after the constructor has succeeded, so bad data leaves the
        // old advert in place.
        AdInfo = std::make_shared<VeluAdInfo>(data.AsObject());
        return {};
    } catch (const std::exception& failure) {
        return LoggedFailure(failure.what()).Error;
    }
}

bool VeluAds::IsShow() const {
    const JArray& quietWindow = Client::Ins->Config->AdHideTime;
    // Without a configured window, adverts may show at any time.
    return !quietWindow || AdShowTime(quietWindow).IsShow();
}

void VeluAds::RequestAPI(const WebForm& form, const std::string& url, ReplyCallback onDone) {
    if (url.empty()) {
        onDone(false, nullptr, LocalizedUtil::T(LString::GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK_1));
    } else {
        Client::Ins->StartTask(
            AwaitReply(WebRequest::Post(url, form, WebRequest::Answer), std::move(onDone)));
    }
}

std::string VeluAds::ServiceUrl(std::string_view path) {
    return ServiceAddresses::Join(ServiceAddresses::Ins().Promotion, path);
}

WebForm VeluAds::DeviceForm() {
    WebForm form;
    form.AddField("app_id", Client::Ins->Config->VeluAppID);
    form.AddField("udid", Client::Ins->Native->GetDeviceID());
    return form;
}

}  // namespace tallygrid
