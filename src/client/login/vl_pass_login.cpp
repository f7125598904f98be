#include "client/login/vl_pass_login.h"

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/client_screens.h"
#include "client/core/service_addresses.h"
#include "client/native/native_module.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/web_form.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "framework/resources/http_manager.h"
#include "framework/security/player_prefs_aes.h"

namespace tallygrid {
namespace {

using ReplyHandler = std::function<void(const std::string& error, const std::string& reply)>;

template <class... Values>
void Trace(fmt::format_string<Values...> format, Values&&... values) {
    if (Client::Ins->Config->Log) log::Info(format, std::forward<Values>(values)...);
}

std::string DeviceID() {
    return Client::Ins->Native->GetDeviceID();
}

std::string ServiceUrl(std::string_view path) {
    return ServiceAddresses::Join(ServiceAddresses::Ins().Account, path);
}

std::string CannotConnectText() {
    return LocalizedUtil::T(LString::GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK_1);
}

// A reply is dropped when the client that asked has gone.
void Post(std::string_view path, const WebForm& form, const ReplyHandler& onReply) {
    const std::string url = ServiceUrl(path);
    if (url.empty()) {
        onReply(CannotConnectText(), {});
        return;
    }
    HttpManager::SimplePost(
        url, form, WhileAlive(Client::Ins, [onReply](const std::string& error, const WebRequest& request) {
            onReply(error, request.Body());
        }));
}

void PostLogin(std::string_view path, WebForm form, const std::string& username, LoginCallback cb) {
    form.AddField("appid", VLPassLogin::AppID);
    form.AddField("device", DeviceID());
    form.AddField("version", VLPassLogin::VLPASS_VERSION);
    Post(path, form, [username, cb = std::move(cb)](const std::string& error, const std::string& reply) {
        cb(VLPassLogin::RequestCallback(error, reply, username));
    });
}

WebForm CredentialsForm(const std::string& username, const std::string& password) {
    WebForm form;
    form.AddField("username", username);
    form.AddField("pwd", password);
    return form;
}

std::string DescribeClient() {
    return fmt::format("AppID={} Device={} Version={}", VLPassLogin::AppID, DeviceID(),
                       VLPassLogin::VLPASS_VERSION);
}

// Only the number 0 is a success. A reply that is not an object has no code, and so counts as a failure.
JObject AcceptedReply(std::string_view operation, const std::string& text, const std::string& fallbackTip) {
    const JObject reply = JObject::OptParse(text);
    const JToken code = reply["code"];
    Trace("[VLPass] {}: code={} msg={}", operation, code.IsNone() ? "none" : code.ToString(),
          reply["msg"].OptString());
    if (code.GetDouble() == 0) return reply;

    const std::string message = reply["msg"].OptString();
    ClientScreens::Ins().ShowTip(message.empty() ? fallbackTip : message);
    return nullptr;
}

bool IsFilledText(const JToken& member) {
    return !member.GetString().value_or("").empty();
}

// Whether a login's data names an account, with its open id and token, and whether the account is the one
// asked for. A visitor asks for none: the service makes one up. A password or a card's flag may be missing,
// but not of another kind.
bool IsAccount(const JObject& data, const std::string& asked) {
    if (!data || !IsFilledText(data["username"]) || !IsFilledText(data["open_id"]) ||
        !IsFilledText(data["token"]))
        return false;
    if (!asked.empty() && data["username"].AsString() != asked) return false;
    return (data["password"].IsNone() || data["password"].IsString()) &&
           (data["id_card"].IsNone() || data["id_card"].IsBool());
}

bool WasCardBound(const std::string& error, const std::string& reply) {
    if (error.empty()) return static_cast<bool>(AcceptedReply("BindCard", reply, "实名认证失败"));
    Trace("[VLPass] BindCard Error: {}", error);
    ClientScreens::Ins().ShowTip(error);
    return false;
}

}  // namespace

std::string VLPassLogin::Username() {
    return PlayerPrefsAES::GetString(VLPASS_USERNAME);
}

std::string VLPassLogin::Password() {
    return PlayerPrefsAES::GetString(VLPASS_PASSWORD);
}

bool VLPassLogin::UserAgree() {
    return PlayerPrefsAES::GetBool(VLPASS_USERAGREE);
}

void VLPassLogin::SetUserAgree(bool agrees) {
    PlayerPrefsAES::SetBool(VLPASS_USERAGREE, agrees);
}

void VLPassLogin::AutoLogin(LoginCallback cb) {
    const std::string username = Username();
    const std::string password = Password();
    if (username.empty() || password.empty()) {
        cb(nullptr);
    } else {
        Login(username, password, std::move(cb));
    }
}

void VLPassLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
    Trace("[VLPass] Login: Username={} {}", username, DescribeClient());
    PostLogin("/ucenter/user/login_with_username", CredentialsForm(username, password), username,
              std::move(cb));
}

void VLPassLogin::QuickLogin(LoginCallback cb) {
    Trace("[VLPass] QuickLogin: {}", DescribeClient());
    ClientScreens::Ins().ShowWaiting();
    PostLogin("/ucenter/user/login_with_visitor", {}, {}, std::move(cb));
}

void VLPassLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
    Trace("[VLPass] Register: Username={} {}", username, DescribeClient());
    ClientScreens::Ins().ShowWaiting();
    PostLogin("/ucenter/user/register_with_username", CredentialsForm(username, password), username,
              std::move(cb));
}

void VLPassLogin::BindCard(const std::string& cardName, const std::string& cardID,
                           std::function<void(bool)> cb) {
    WebForm form;
    form.AddField("cardname", cardName);
    form.AddField("cardid", cardID);
    form.AddField("token", Token);

    Trace("[VLPass] BindCard: sending");
    isBindCard = false;
    ClientScreens::Ins().ShowWaiting();
    Post("/ucenter/user/bind_card", form,
         [cb = std::move(cb)](const std::string& error, const std::string& reply) {
             ClientScreens::Ins().HideWaiting();
             isBindCard = WasCardBound(error, reply);
             cb(isBindCard);
         });
}

JObject VLPassLogin::RequestCallback(const std::string& error, const std::string& reply,
                                     const std::string& username) {
    if (!error.empty()) {
        Trace("[VLPass] RequestCallback: {}", error);
        ClientScreens::Ins().ShowTip(CannotConnectText());
        return nullptr;
    }
    const std::string failedTip = LocalizedUtil::T(LString::GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK);
    const JObject accepted = AcceptedReply("OnLogin", reply, failedTip);
    if (!accepted) return nullptr;

    const JObject data = accepted["data"].GetObject();
    if (!IsAccount(data, username)) {
        Trace("[VLPass] OnLogin: the data holds no account, or another than the one asked for");
        ClientScreens::Ins().ShowTip(failedTip);
        return nullptr;
    }
    PlayerPrefsAES::SetString(VLPASS_USERNAME, data["username"].AsString());
    PlayerPrefsAES::SetString(VLPASS_PASSWORD, data["password"].OptString(Password()));
    OpenID = data["open_id"].OptString();
    Token = data["token"].OptString();
    isBindCard = data["id_card"].OptBool();
    return {{"type", VLPASS_NAME}, {"appid", AppID}, {"openid", OpenID}, {"token", Token}};
}

std::string VLPassLogin::TERMS_URL() {
    return ServiceUrl("/ucenter/user/license.html");
}

std::string VLPassLogin::PRIVACY_URL() {
    return ServiceUrl("/ucenter/user/privacy.html");
}

std::string VLPassLogin::FindPassword() {
    return ServiceUrl("/ucenter/user/reset_password.html");
}

void VLPassLogin::OpenUserCenter() {
    const std::string& base = ServiceAddresses::Ins().UserCentre;
    if (base.empty()) {
        ClientScreens::Ins().ShowTip(CannotConnectText());
        return;
    }
    // The page takes plain JSON text, in which a "&" or "#" from the service would end the query.
    const JObject data{{"appid", AppID},
                       {"device", DeviceID()},
                       {"openid", EscapeUrl(OpenID)},
                       {"token", EscapeUrl(Token)},
                       {"username", EscapeUrl(Username())},
                       {"redirect", false}};
    const std::string page = base + "/user/my.html?data=";
    Trace("[VLPass] OpenUserCenter: Url={}", page);
    if (Client::Ins->Config->TVMode) {
        ClientScreens::Ins().ShowQRCode(page + data.ToString());
    } else {
        OpenInBrowser(page + data.ToString());
    }
}

void VLPassLogin::OpenInBrowser(const std::string& url) {
    if (url.empty()) {
        ClientScreens::Ins().ShowTip(CannotConnectText());
    } else {
        device::OpenUrl(url);
    }
}

}  // namespace tallygrid
