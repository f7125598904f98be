#pragma once

#include <functional>
#include <string>

#include "framework/json/json.h"

namespace tallygrid {

// Receives the login data, or an empty handle when there is none.
using LoginCallback = std::function<void(const JObject& loginData)>;

// The client of the account service. Every request calls back exactly once, and a failure shows the player a
// tip. Passwords, tokens and card data never reach the log.
class VLPassLogin {
public:
    static constexpr const char* VLPASS_NAME = "velu";
    static constexpr const char* VLPASS_APPID = "VLPass_AppID";
    static constexpr const char* VLPASS_VERSION = "1000000";
    // Keys of encrypted preferences.
    static constexpr const char* VLPASS_USERNAME = "VLPass_Username";
    static constexpr const char* VLPASS_PASSWORD = "VLPass_Password";
    static constexpr const char* VLPASS_USERAGREE = "VLPass_UserAgree";
    // The age notice of TV mode.
    static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

    static inline std::string AppID;
    // From the last successful login.
    static inline std::string OpenID;
    static inline std::string Token;
    static inline bool isBindCard = false;

    static void SetAppID(std::string appID) { AppID = std::move(appID); }

    // Stored by a successful login or registration. Empty before the first.
    static std::string Username();
    static std::string Password();
    static bool UserAgree();
    static void SetUserAgree(bool agrees);

    // With the stored name and password. Without them it calls back at once.
    static void AutoLogin(LoginCallback cb);
    static void Login(const std::string& username, const std::string& password, LoginCallback cb);
    // These two show the waiting indicator, and leave it to the caller to hide it. The service makes up a
    // name and a password for a visitor.
    static void QuickLogin(LoginCallback cb);
    static void Register(const std::string& username, const std::string& password, LoginCallback cb);
    static void BindCard(const std::string& cardName, const std::string& cardID,
                         std::function<void(bool)> cb);

    // Takes in the answer to a login or a registration of `username`, or of a visitor when it is empty, and
    // gives the login data or an empty handle. Only a success that names that account, with its open id and
    // token, is a login; nothing of another reply is kept.
    static JObject RequestCallback(const std::string& error, const std::string& reply,
                                   const std::string& username);

    // Pages of the service. They are empty while it has no address.
    static std::string TERMS_URL();
    static std::string PRIVACY_URL();
    static std::string FindPassword();
    static std::string UserAgreement() { return TERMS_URL(); }

    // In the browser, or as a QR code in TV mode.
    static void OpenUserCenter();
    // Tells the player when the page has no address.
    static void OpenInBrowser(const std::string& url);
};

}  // namespace tallygrid
