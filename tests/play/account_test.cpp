/*
 * Plays the whole game against a local server in the role of the account service, and checks what
 * the login screens send, show and store. A test sets the answer for a path before the tap or
 * restart that asks for it, and reads the recorded requests afterwards. Launch options likewise
 * have to be changed before the launch or restart that is to use them. The base fixture opens the
 * login screen, while the derived one plants a stored account for the next start to log in with.
 */
#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/login/login_module.h"
#include "client/login/vl_pass_ui.h"
#include "engine/platform/files.h"
#include "framework/localization/localized_util.h"
#include "framework/security/player_prefs_aes.h"
#include "play/play_fixture.h"
#include "support/loopback_server.h"
#include "support/qr_scanner.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* LoginPath = "/ucenter/user/login_with_username";
constexpr const char* VisitorPath = "/ucenter/user/login_with_visitor";
constexpr const char* RegisterPath = "/ucenter/user/register_with_username";
constexpr const char* BindPath = "/ucenter/user/bind_card";

class Account : public PlayFixture {
protected:
    Account() {
        Options.Config = {{"UseVelu", true}, {"VeluAppID", "app9"}, {"SupportQRCode", true}};
        Options.Services.Account = Service.Url();
        // The reserved .invalid domain never resolves, so this address can be shown in a code but
        // not reached.
        Options.Services.UserCentre = "https://centre.invalid";
    }

    void OpenLogin() {
        LaunchAtHome();
        // Closing the screen without a login calls back with null data, kept as "none". Logins
        // therefore shows how often the caller was told as well as what it was told.
        Client::Ins->Login->Login(false, [this](const JObject& data) {
            Logins.push_back(data ? data["token"].AsString() : "none");
        });
        Wait(0.5);
    }

    // Builds a success reply: code 0 and the account's data. With id_card false the game goes on
    // to the card panel instead of finishing the login. When a stored account logs in, the user
    // name here has to be the stored one, or the reply does not count as a login.
    static std::string WelcomeText(bool hasCard, const std::string& username = "ann_01",
                                   const std::string& password = "pw@1234") {
        const JObject data{{"username", username},
                           {"password", password},
                           {"open_id", "o1"},
                           {"token", "t1"},
                           {"id_card", hasCard}};
        return JObject{{"code", 0}, {"data", data}}.ToString();
    }

    void Welcome(const std::string& path, bool hasCard) { Service.Answer(path, WelcomeText(hasCard)); }

    // In place of what the field holds.
    void Enter(const std::string& field, const std::string& text) {
        // The tap may put the caret anywhere, so End comes first and the backspaces then work from
        // the last character to the front. Text of more than 20 characters would keep its
        // beginning; presses left over on an empty field change nothing.
        constexpr int LongestEntry = 20;
        Tap(field);
        Game().Key("End");
        for (int i = 0; i < LongestEntry; ++i) Game().Key("Backspace");
        Game().Type(text);
    }

    void TapAndExpectTip(const std::string& button, const std::string& tip) {
        Tap(button);
        // Half a second covers tips that appear only after the server has answered, not just those
        // from a field check.
        Wait(0.5);
        EXPECT_TRUE(IsTextShown(tip)) << tip;
    }

    // Joins the contents of the regular files in the data folder and its subfolders. The order is
    // unspecified, so the result is fit for searching only, and what the game writes on exit is
    // included only after it has quit.
    std::string AllStoredFiles() const {
        std::string content;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder.Path())) {
            if (entry.is_regular_file()) content += files::Read(entry.path());
        }
        return content;
    }

    LoopbackServer Service;
    // What the caller of the screen has heard.
    std::vector<std::string> Logins;
};

// Logged in to the account service in an earlier run, which the game does again at every start.
class ReturningPlayer : public Account {
protected:
    void SetUp() override {
        Options.Config = {{"VeluAppID", "app9"}};
        // This start runs without an account, since the account is written after it. The first
        // restart in a test is the one that tries to log in.
        LaunchAtHome();
        PlayerPrefsAES::SetString(VLPassLogin::VLPASS_USERNAME, "player01");
        PlayerPrefsAES::SetString(VLPassLogin::VLPASS_PASSWORD, "pw@1234");
    }

    // A failed login at start has to leave three traces: the tip, no login data, and no login
    // screen pushed in front of the player.
    void ExpectNoLoginAtStart(const std::string& tipKey) {
        Restart();
        EXPECT_TRUE(IsTextShown(LocalizedUtil::T(tipKey)));
        EXPECT_FALSE(Client::Ins->Login->LoginData);
        EXPECT_FALSE(IsOpen("UI/VLPass"));
    }

    // Called after the failures to show that they neither erased nor replaced the stored name and
    // password. The last request is read because the failed attempts are recorded too. The @
    // travels percent-encoded as %40, and an account with a card sends nothing to the bind path.
    void ExpectTheStoredAccountToLogIn() {
        Service.Answer(LoginPath, WelcomeText(true, "player01"));
        Restart();
        EXPECT_THAT(Service.Requests(LoginPath).back().Body, StartsWith("username=player01&pwd=pw%401234&"));
        EXPECT_TRUE(Client::Ins->Login->LoginData);
        EXPECT_THAT(Service.Requests(BindPath), IsEmpty());
    }
};

TEST_F(ReturningPlayer, ARedirectTakesThePasswordNowhere) {
    LoopbackServer elsewhere;
    elsewhere.Answer(LoginPath, WelcomeText(false, "player01", "taken"));
    // These two statuses tell a client to repeat the request with the same method and body, so
    // following one would carry the password along. The other server would answer with a full
    // welcome, which would then pass for a login.
    for (const int status : {307, 308}) {
        SCOPED_TRACE(status);
        Service.Handle(LoginPath, [status, target = elsewhere.Url(LoginPath)](const auto&) {
            return LoopbackServer::Reply{.Status = status, .Headers = {{"Location", target}}};
        });
        ExpectNoLoginAtStart("GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK_1");
    }
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
    ExpectTheStoredAccountToLogIn();
}

TEST_F(ReturningPlayer, ASuccessWithoutTheAccountIsNoLogin) {
    const std::string ofAnother = WelcomeText(false, "mallory_9", "evil");
    // The first nine characters of the welcome text are {"code":0 and are replaced by the same
    // start with the code as a string. This relies on the text being written without spaces and
    // with the code first.
    const std::string codeAsText = R"({"code":"0")" + WelcomeText(false, "player01").substr(9);
    for (const std::string& reply :
         {ofAnother, codeAsText, std::string(R"({"code":0})"), std::string(R"({"code":0,"data":null})"),
          std::string(R"({"code":0,"data":{}})"),
          std::string(R"({"code":0,"data":{"username":123,"open_id":"o1","token":"t1"}})")}) {
        // Each reply has some form of a success code but lacks something: the right user name, a
        // numeric code, the data, or a user name that is text. The tip expected here differs from
        // the one for a redirect.
        SCOPED_TRACE(reply);
        Service.Answer(LoginPath, reply);
        ExpectNoLoginAtStart("GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK");
    }
    ExpectTheStoredAccountToLogIn();
}

TEST_F(ReturningPlayer, ALongFailureMessageIsCutToItsTip) {
    using enum device::SystemLanguage;
    const std::pair<device::SystemLanguage, std::string> messages[]{
        {English, "The account service cannot log you in right now. "},
        {ChineseSimplified, "账号服务暂时无法登录，"}};
    for (const auto& [language, sentence] : messages) {
        std::string message;
        // Within what an answer may hold, even with the reply's quoting of Chinese.
        while (message.size() < (std::size_t{1} << 20) / 4) message += sentence;
        Options.Language = language;
        Service.Answer(LoginPath, JObject{{"code", 5}, {"msg", message}}.ToString());
        Restart();
        const std::string shown = TextOf("CommonTip/Content");
        // Two whole sentences must survive the cut, so a tip reduced to a few words would fail as
        // well as one left at full length.
        EXPECT_THAT(shown, StartsWith(sentence + sentence));
        EXPECT_THAT(shown, testing::EndsWith("…"));
        Shot("account_long_failure_" + device::LanguageName(language));
    }
}

TEST_F(Account, LogsInByTypingAndRemembersTheAccount) {
    OpenLogin();
    TapAndExpectTip("LoginButton", LocalizedUtil::T("UI_VLPASSUI_DOCHECK"));
    Tap("togLoginCheck");
    TapAndExpectTip("LoginButton", LocalizedUtil::T("UI_VLPASSUI_DOLOGIN"));
    Enter("inpLoginUserName", "ann_01");
    // The consent box is tapped again after the tip about the empty name, and once more after the
    // one about the empty password. After the service's refusal it is not, and Return alone sends
    // the login.
    Tap("togLoginCheck");
    TapAndExpectTip("LoginButton", LocalizedUtil::T("UI_VLPASSUI_DOLOGIN_1"));
    // The tips so far come from the game's own checks, before anything is sent.
    EXPECT_THAT(Service.Requests(), IsEmpty());

    Service.Answer(LoginPath, R"({"code":4,"msg":"Wrong password"})");
    Enter("inpLoginPassword", "guess");
    EXPECT_THAT(TextOf("inpLoginPassword/Area/Value"), Not(HasSubstr("guess")));
    Tap("togLoginCheck");
    TapAndExpectTip("LoginButton", "Wrong password");
    Shot("account_refused");

    Welcome(LoginPath, true);
    Enter("inpLoginPassword", "pw@1234");
    Game().Key("Return");
    Wait(0.5);
    EXPECT_THAT(Logins, ElementsAre("t1"));
    EXPECT_FALSE(IsOpen("UI/VLPass"));

    // The stored account alone is enough for the login at start, even with an empty configuration.
    // The three requests are the refused one, the accepted one and the one after the restart.
    Options.Config = {};
    Restart();
    ASSERT_THAT(Service.Requests(LoginPath), SizeIs(3));
    EXPECT_THAT(Service.Requests(LoginPath)[2].Body, StartsWith("username=ann_01&pwd=pw%401234&"));
    EXPECT_FALSE(IsOpen("UI/VLPass"));
}

TEST_F(Account, RegistrationChecksItsFieldsInOrder) {
    OpenLogin();
    Welcome(RegisterPath, false);
    Tap("RegisterButton");
    TapAndExpectTip("RegisterButton", LocalizedUtil::T("UI_VLPASSUI_DOCHECK"));
    Tap("togRegiserCheck");

    // Each row names the tip that is due and then the entry that settles it. Empty fields are
    // reported first, so the unfit name and password from the first two rows are only refused once
    // the third field is filled. The last row answers the mismatch between the repeated password
    // and the corrected one.
    const std::array<const char*, 3> tipThenEntry[]{
        {"UI_VLPASSUI_DOLOGIN", "inpRegisterUserName", "ann"},
        {"UI_VLPASSUI_DOLOGIN_1", "inpRegisterPassword", "pw-1234"},
        {"UI_VLPASSUI_DOREGISTER", "inpRegisterCheck", "other"},
        {"UI_VLPASSUI_DOREGISTER_1", "inpRegisterUserName", "ann_01"},
        {"UI_VLPASSUI_DOREGISTER_2", "inpRegisterPassword", "pw@1234"},
        {"UI_VLPASSUI_DOREGISTER_3", "inpRegisterCheck", "pw@1234"}};
    for (const auto& [tip, field, text] : tipThenEntry) {
        TapAndExpectTip("RegisterButton", LocalizedUtil::T(tip));
        Enter(field, text);
    }
    Tap("RegisterButton");
    ASSERT_THAT(Service.Requests(), SizeIs(1));
    EXPECT_THAT(Service.Requests(RegisterPath).at(0).Body,
                StartsWith("username=ann_01&pwd=pw%401234&appid=app9&device="));
    EXPECT_TRUE(IsShown("goBindCard"));

    // Leaving the card panel does not undo the registration: the caller still gets the token.
    Game().Key("Escape");
    EXPECT_THAT(Logins, ElementsAre("t1"));
}

TEST_F(Account, AVisitorIsAskedForACardAtEveryStartUntilOneIsBound) {
    OpenLogin();
    TapAndExpectTip("QuickLoginButton", LocalizedUtil::T("GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK_1"));
    Welcome(VisitorPath, false);
    Tap("QuickLoginButton");
    EXPECT_TRUE(IsShown("goBindCard"));

    // The visitor comes back through the ordinary login path, so the restart needs an answer
    // there, not on the visitor path.
    Welcome(LoginPath, false);
    Restart();
    TapAndExpectTip("BindButton", "请输入姓名");
    Enter("inpCardName", "王");
    TapAndExpectTip("BindButton", "您输入的姓名不正确");
    Enter("inpCardName", "王明");
    TapAndExpectTip("BindButton", "请输入身份证号");
    Enter("inpCardID", "1101");
    TapAndExpectTip("BindButton", "您输入的身份证号不正确");
    Enter("inpCardID", "11010519491231002x");

    // A refusal without a message falls back to the game's own tip and keeps the panel open, so
    // the same entries can be sent again. That makes the successful request the second one, at
    // index 1.
    Service.Answer(BindPath, R"({"code":1})");
    TapAndExpectTip("BindButton", "实名认证失败");
    Service.Answer(BindPath, R"({"code":0})");
    TapAndExpectTip("BindButton", "实名注册成功");
    EXPECT_FALSE(IsOpen("UI/VLPass"));
    EXPECT_THAT(Service.Requests(BindPath).at(1).Fields,
                ElementsAre(std::pair("cardid", "11010519491231002x"), std::pair("cardname", "王明"),
                            std::pair("token", "t1")));

    // Quitting first brings the files written on exit into the search.
    Game().Quit();
    // The password is searched for both as typed and percent-encoded. The token keeps its quotes,
    // because two bare characters could turn up in unrelated data.
    for (const char* secret : {"pw@1234", "pw%401234", "11010519491231002x", "王明", R"("t1")"}) {
        EXPECT_THAT(AllStoredFiles(), Not(HasSubstr(secret)));
    }
}

TEST_F(Account, ClosingWithoutALoginReportsNone) {
    // This has to be set before the launch inside OpenLogin. With this type the button for a
    // forgotten password is hidden.
    Options.Config["TypeName"] = "google_play";
    OpenLogin();
    EXPECT_FALSE(IsShown("goFindPasswordButton"));
    Tap("goLogin/Card/Back");
    EXPECT_THAT(Logins, ElementsAre("none"));
}

TEST_F(Account, PagesOpenInTheBrowserOrAsCodesOnATV) {
    const std::string resetPage = Service.Url("/ucenter/user/reset_password.html");
    OpenLogin();
    Tap("Documents/Terms");
    Tap("Documents/Privacy");
    Tap("goFindPasswordButton");
    EXPECT_THAT(Game().OpenedAddresses(), ElementsAre(Service.Url("/ucenter/user/license.html"),
                                                      Service.Url("/ucenter/user/privacy.html"), resetPage));

    // From here on the same button shows its address as a QR code instead of opening the browser,
    // so scanning the screen must give exactly the address opened before.
    Client::Ins->Config->TVMode = true;
    Tap("goFindPasswordButton");
    EXPECT_EQ(ScanQRCode(Game().Shot()), resetPage);

    Game().Key("Escape");
    Client::Ins->Login->OpenUserCenter();
    Wait(0.5);
    Shot("account_user_centre");
    // Only the start is compared, as more fields follow the app id in the data.
    EXPECT_THAT(ScanQRCode(Game().Shot()),
                StartsWith(R"(https://centre.invalid/user/my.html?data={"appid":"app9",)"));
}

TEST_F(Account, EveryPanelFitsInEveryLanguage) {
    using enum device::SystemLanguage;
    for (const device::SystemLanguage language : {English, ChineseSimplified, ChineseTraditional}) {
        const std::string prefix = "account_" + device::LanguageName(language) + "_";
        Options.Language = language;
        LaunchAtHome();
        Client::Ins->Config->TVMode = true;
        // The login panel comes last and is not closed, because the buttons tapped below are on
        // it. TV mode makes the forgotten password button show a code within the game, which
        // Escape then closes.
        for (const VLPassUIType type : {VLPassUIType::BindCard, VLPassUIType::About, VLPassUIType::Login}) {
            VLPassUI::Show("app9", {}, type);
            Wait(0.5);
            Shot(prefix + std::to_string(static_cast<int>(type)));
            if (type != VLPassUIType::Login) Game().Key("Escape");
        }
        for (const char* button : {"RegisterButton", "goFindPasswordButton"}) {
            Tap(button);
            Shot(prefix + button);
            Game().Key("Escape");
        }
    }
}

}  // namespace
}  // namespace tallygrid
