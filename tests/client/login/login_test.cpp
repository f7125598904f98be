/*
 * Logs a stored account in against a local account service and watches what reaches the login
 * data, the screen, the host and the log. The login happens while the client starts, so a test
 * stores the account and sets the reply first, then relaunches and awaits the answer. Whatever the
 * service replies, start-up has to finish and the stored account has to stay. Password and token
 * both contain the word "secret", so one search of the log covers the two.
 */
#include <gmock/gmock.h>

#include "client/core/client_config.h"
#include "client/core/service_addresses.h"
#include "client/login/login_module.h"
#include "client/native/native_module.h"
#include "engine/platform/device.h"
#include "framework/security/player_prefs_aes.h"
#include "support/client_fixture.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* LoginPath = "/ucenter/user/login_with_username";
constexpr const char* BindPath = "/ucenter/user/bind_card";
constexpr const char* RefusedTip = "GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK";
constexpr const char* NoConnectionTip = "GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK_1";
// The token contains & and #, which have a meaning in forms and addresses, so a place that fails
// to escape them shows up.
std::string Welcome(const std::string& username = "ann") {
    const JObject data{
        {"username", username}, {"open_id", "o7"}, {"token", "secret&#token"}, {"id_card", true}};
    return JObject{{"code", 0}, {"data", data}}.ToString();
}

class Login : public ClientFixture {
protected:
    Login() {
        // Set before any client starts, because start-up creates its modules through this
        // function.
        Modules = [](Client& client) {
            AddServiceModules(client);
            client.AddModule(client.Login);
        };
        ServiceAddresses::Ins().Account = Service.Url();
        // Logging is on, since the tests that look for secrets in the log would prove nothing with
        // an empty one.
        Settings["Log"] = true;
        Host->Config["VeluAppID"] = "app9";
        Host->LoginData["type"] = "host";
        Host->Return(HostFunction::GetDeviceID, "dev1");
        AddTexts({RefusedTip, NoConnectionTip});
    }

    static void StoreAccount(const std::string& name = "ann", const std::string& password = "secret+pw") {
        PlayerPrefsAES::SetString(VLPassLogin::VLPASS_USERNAME, name);
        PlayerPrefsAES::SetString(VLPassLogin::VLPASS_PASSWORD, password);
    }

    // Relaunches instead of starting, so that one test can go through many replies in turn.
    Client& StartAndLogIn(const std::string& reply, int status = 200) {
        Service.Answer(LoginPath, reply, status);
        Client& client = Relaunch();
        AwaitWebReplies();
        return client;
    }

    LoopbackServer Service;
};

TEST_F(Login, WithoutAnAccountTheHostsDataStays) {
    const Client& client = StartClient();
    EXPECT_TRUE(client.Inited());
    EXPECT_EQ(client.Login->LoginData.ToString(), R"({"type":"host"})");

    // Without a stored account the login is passed to the host, and the account service is never
    // asked.
    client.Login->Login(true, {});
    EXPECT_EQ(Host->LastArgs(HostFunction::Login)[0].AsString(), R"({"autoVisitor":true,"deviceid":"dev1"})");
    EXPECT_THAT(Service.Requests(), IsEmpty());
}

TEST_F(Login, AStoredAccountLogsInAtStartUp) {
    StoreAccount();
    const Client& client = StartAndLogIn(Welcome());

    EXPECT_TRUE(client.Inited());
    EXPECT_TRUE(client.Config->UseVelu);
    // The plus sign is sent as %2B, because a bare one is read as a space in a form.
    EXPECT_EQ(Service.Requests(LoginPath).at(0).Body,
              "username=ann&pwd=secret%2Bpw&appid=app9&device=dev1&version=1000000");
    // The token is kept as it was received; escaping is left to the places that send it.
    EXPECT_EQ(client.Login->LoginData.ToString(),
              R"({"type":"velu","appid":"app9","openid":"o7","token":"secret&#token"})");
    EXPECT_EQ(VLPassLogin::Password(), "secret+pw");
    EXPECT_THAT(Log.Infos, Contains(HasSubstr("[VLPass] OnLogin")));
    EXPECT_THAT(Log.Infos, Each(Not(HasSubstr("secret"))));
}

TEST_F(Login, EveryFailureShowsATipAndStartUpGoesOn) {
    struct Case {
        std::string Reply;
        int Status;
        const char* Tip;
    };
    // Damages one spot of a good reply, so each case fails for that reason alone. A piece that
    // isn't found makes replace throw, so a mistyped case can't pass unnoticed.
    const auto changed = [](std::string_view from, std::string_view to) {
        std::string reply = Welcome();
        return reply.replace(reply.find(from), from.size(), to);
    };
    const Case cases[]{
        {R"({"code":3,"msg":"Wrong password","data":{"username":"eve"}})", 200, "Wrong password"},
        {R"({"data":{}})", 200, RefusedTip},
        {"[0]", 200, RefusedTip},
        {"<html>", 200, RefusedTip},
        {"", 200, RefusedTip},
        {Welcome(), 500, NoConnectionTip},
        {R"({"code":0})", 200, RefusedTip},
        {R"({"code":0,"data":null})", 200, RefusedTip},
        {R"({"code":0,"data":{}})", 200, RefusedTip},
        {R"({"code":0,"data":[]})", 200, RefusedTip},
        {changed(R"("code":0)", R"("code":"0")"), 200, RefusedTip},
        {changed(R"("code":0)", R"("code":false)"), 200, RefusedTip},
        {changed(R"("ann")", R"("mallory_9","password":"evil")"), 200, RefusedTip},
        {changed(R"("ann")", R"("Ann")"), 200, RefusedTip},
        {changed(R"("ann")", "123"), 200, RefusedTip},
        {changed(R"("o7")", R"("")"), 200, RefusedTip},
        {changed(R"("secret&#token")", "7"), 200, RefusedTip},
        {changed(R"("token":"secret&#token",)", ""), 200, RefusedTip},
        {changed(R"("open_id")", R"("password":5,"open_id")"), 200, RefusedTip},
        {changed("true", R"("yes")"), 200, RefusedTip}};
    StoreAccount();
    // The service's own message is shown if it sent one with an error code, otherwise a general
    // tip. The code must be the number 0, not "0" or false, and the name must match the stored one
    // down to its case: "Ann" is refused for "ann".
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.Reply);
        const Client& client = StartAndLogIn(failure.Reply, failure.Status);
        EXPECT_TRUE(client.Inited());
        EXPECT_FALSE(client.Login->LoginData);
        // Empties the tips as it reads them, so that each case sees only its own.
        EXPECT_THAT(std::exchange(Screens->Tips, {}), ElementsAre(failure.Tip));
        // Several replies bring another name or password, and none of them may replace what is
        // stored.
        EXPECT_EQ(VLPassLogin::Username(), "ann");
        EXPECT_EQ(VLPassLogin::Password(), "secret+pw");
    }
}

TEST_F(Login, NothingIsSentWithoutAPasswordOrAnAddress) {
    // An account without a password leaves the login data empty, unlike no account at all, where
    // the host's data stays.
    StoreAccount("ann", "");
    EXPECT_FALSE(StartClient().Login->LoginData);

    StoreAccount();
    ServiceAddresses::Ins() = {};
    EXPECT_TRUE(Relaunch().Inited());
    // Covers both launches, as the server keeps the requests of the whole test.
    EXPECT_THAT(Service.Requests(), IsEmpty());
}

TEST_F(Login, BindingKeepsTheCardOutOfTheLog) {
    StoreAccount();
    // Binding sends the token, so a login has to come first.
    StartAndLogIn(Welcome());

    std::vector<bool> results;
    // The first reply repeats the card number, so logging replies as they come would give it away
    // too. The last is no object and leads to the general tip, while the second shows its own
    // message.
    for (const char* reply :
         {R"({"code":0,"data":{"cardid":"110105491231002"}})", R"({"code":1,"msg":"Taken"})", "7"}) {
        Service.Answer(BindPath, reply);
        VLPassLogin::BindCard("王明", "110105491231002", [&](bool isBound) { results.push_back(isBound); });
        // The waiting screen appears with the call itself and is gone once the reply is in,
        // whether or not the card was bound.
        EXPECT_TRUE(Screens->IsWaiting);
        AwaitWebReplies();
        EXPECT_FALSE(Screens->IsWaiting);
    }
    EXPECT_THAT(results, ElementsAre(true, false, false));
    EXPECT_THAT(Screens->Tips, ElementsAre("Taken", "实名认证失败"));
    EXPECT_EQ(Service.Requests(BindPath).at(0).Body,
              "cardname=%E7%8E%8B%E6%98%8E&cardid=110105491231002&token=secret%26%23token");
    EXPECT_THAT(Log.Infos, Each(Not(AnyOf(HasSubstr("1101"), HasSubstr("王"), HasSubstr("secret")))));
}

TEST_F(Login, TheUserCentresAddressSurvivesOddNamesAndTokens) {
    std::vector<std::string> opened;
    device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    ServiceAddresses::Ins().UserCentre = "https://centre.invalid";
    StoreAccount("a&b");
    // The reply has to name the same account, or the login would be refused and there would be no
    // token to pass on.
    const Client& client = StartAndLogIn(Welcome("a&b"));

    client.Login->OpenUserCenter();
    // On a television the address is shown as a QR code instead of being opened, so each list ends
    // up with exactly one entry.
    client.Config->TVMode = true;
    client.Login->OpenUserCenter();

    // Name and token are escaped inside the JSON text: a bare & would end the data parameter and a
    // bare # the whole query, so "a&b" becomes "a%26b".
    const std::string url =
        R"(https://centre.invalid/user/my.html?data={"appid":"app9","device":"dev1","openid":"o7",)"
        R"("token":"secret%26%23token","username":"a%26b","redirect":false})";
    EXPECT_THAT(opened, ElementsAre(url));
    EXPECT_THAT(Screens->QRCodes, ElementsAre(url));
    EXPECT_THAT(Log.Infos, Each(Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace tallygrid
