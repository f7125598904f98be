/*
 * Drives the native module through a recording host. Outgoing calls are compared as JSON
 * arguments, in which a callback travels as a number, and the tests answer by giving the position
 * of that number in the argument list. Replies wait until a frame is run, whereas events reach
 * their listeners at once; Heard gathers both. The tests that relaunch the client check what
 * carries over from one client to the next and what must not.
 */
#include "client/native/native_module.h"

#include <gmock/gmock.h>

#include "client/login/login_module.h"
#include "client/native/native_back_press.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "support/client_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NativeModuleTest : public ServiceFixture, public Tracked {
public:
    void Hear(const JObject& content) { Heard.push_back(content ? content.ToString() : "none"); }

protected:
    HostCallback Hearing() { return std::bind_front(&NativeModuleTest::Hear, this); }

    std::vector<std::string> Heard;
};

TEST_F(NativeModuleTest, CallsKeepTheirNumbersAndTheOrderOfTheirArguments) {
    NativeModule& native = *StartClient().Native;
    // Start-up itself uses up callback number 1, so the first callback below gets 2.
    EXPECT_THAT(Host->CallsOf(HostFunction::Init), ElementsAre("[1]"));
    Host->Calls.clear();

    const std::uint8_t image[] = {0, 255};
    // Missing data goes out as the text of an empty object. Each given callback takes the next
    // number, while a missing one goes out as -1 and uses none up; hence showInterAds has -1
    // followed by 5.
    native.Login(nullptr, Hearing());
    native.ShowBannerAds("p", Hearing(), Hearing(), true);
    native.ShowInterAds("p", nullptr, Hearing());
    native.SavePhoto(Hearing(), "f", image);
    native.UploadCloudArchive("f", Hearing());
    native.Order({{"id", 1}}, nullptr);
    native.Share("t", "i", "u");
    native.OpenNativeView("u");
    native.ReportEvent("e");

    std::vector<std::string> calls;
    for (const auto& [function, args] : Host->Calls) {
        calls.push_back(
            fmt::format("{} {}{}", static_cast<int>(function), HostFunctionName(function), args.ToString()));
    }
    EXPECT_THAT(
        calls, ElementsAre(R"(11 login["{}",2])", R"(24 showBannerAds["p",3,4,true])",
                           R"(23 showInterAds["p",-1,5])", R"(44 savePhoto[6,"f",[0,255]])",
                           R"(46 uploadCloudArchive["f",7])", R"(13 order["{\"id\":1}",-1])",
                           R"(33 share["t","i","u"])", R"(17 openWebView["u"])", R"(2 reportEvent["e",{}])"));
}

TEST_F(NativeModuleTest, AReplyArrivesOnceInTheNextFrame) {
    StartClient().Native->CameraScan(Hearing());
    Host->Reply(HostFunction::CameraScan, 0, R"({"n":1})");
    // The first reply uses the number up, so a second one to it is dropped. So is a reply to -1,
    // the number sent when there is no callback.
    Host->Reply(HostFunction::CameraScan, 0, R"({"n":2})");
    Host->Receiver.OnCallback(-1, "{}");
    EXPECT_THAT(Heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(Heard, ElementsAre(R"({"n":1})"));
}

TEST_F(NativeModuleTest, ContentThatIsNoObjectArrivesAsNone) {
    NativeModule& native = *StartClient().Native;
    for (const char* content : {"", "null", "[]", "true", "{broken"}) {
        native.Order(JObject(), Hearing());
        Host->Reply(HostFunction::Order, 1, content);
        RunFrames();
        // Emptying Heard here keeps the answer to one input apart from the next.
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("none")) << content;
    }
}

TEST_F(NativeModuleTest, EventsArriveAtOnceUntilTheListenerIsRemoved) {
    NativeModule& native = *StartClient().Native;
    native.RegisterEvent("News", this, &NativeModuleTest::Hear);
    native.RegisterEvent("News", this, [this] { Heard.push_back("second"); });
    Host->Receiver.OnEvent("News", "{}");
    // This takes off the member function alone. The lambda has the same owner and event name, yet
    // stays and hears the second event.
    native.RemoveEvent("News", this, &NativeModuleTest::Hear);
    Host->Receiver.OnEvent("News", "{}");
    Host->Receiver.OnEvent("Other", "{}");
    EXPECT_THAT(Heard, ElementsAre("{}", "second", "second"));
}

TEST_F(NativeModuleTest, AReplyMeantForAnEarlierClientIsIgnored) {
    StartClient().Native->CameraScan(Hearing());
    // Copied before the relaunch, so that it still leads to the first client.
    const HostReceiver earlier = Host->Receiver;
    const int number = Host->LastArgs(HostFunction::CameraScan)[0].AsInt();

    Relaunch().Native->Order(JObject(), Hearing());
    // Both clients count from the same start, so the late reply carries a number that the new
    // client is itself waiting on. Without this match the reply could be dropped merely as
    // unknown.
    ASSERT_EQ(Host->LastArgs(HostFunction::Order)[1].AsInt(), number);
    earlier.OnCallback(number, "{}");
    RunFrames(2);
    EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(NativeModuleTest, StartUpTakesTheHostsLoginDataAndSurvivesAnUnusableAnswer) {
    Modules = [](Client& client) {
        AddServiceModules(client);
        client.AddModule(client.Login);
    };
    Host->LoginData = {{"uid", "7"}};
    EXPECT_EQ(StartClient().Login->LoginData.ToString(), R"({"uid":"7"})");

    // The host answers from inside the call, before Init has returned.
    Host->Handle(HostFunction::Init, [this](const JArray&) {
        Host->Reply(HostFunction::Init, 0, "");
        return JToken();
    });
    EXPECT_FALSE(Relaunch().Login->LoginData);
    EXPECT_TRUE(Client::IsInited());
}

TEST_F(NativeModuleTest, TheDeviceIdentifierIsFixedAtItsFirstUse) {
    device::SetUniqueIdentifier("own");
    const std::pair<std::string, std::string> cases[] = {
        {" a b ", "ab"}, {"  ", "own"}, {"00000000-0000-0000-0000-000000000000", "own"}};
    for (const auto& [answer, expected] : cases) {
        Host->Return(HostFunction::GetDeviceID, answer);
        EXPECT_EQ(StartClient().Native->GetDeviceID(), expected);
        // A later answer from the host must not replace the identifier already chosen, even in a
        // new client.
        Host->Return(HostFunction::GetDeviceID, "changed");
        EXPECT_EQ(Relaunch().Native->GetDeviceID(), expected);
        QuitGame();
        // The choice is kept in the preferences, so they are removed once the game has quit;
        // otherwise the next case would get this one's identifier.
        std::filesystem::remove(DataFolder / "Preferences");
    }
}

TEST_F(NativeModuleTest, TheBackKeyAsksTheHostToQuit) {
    StartClient().Object().AddComponent<NativeBackPress>();
    input::Push({.Type = InputEvent::Kind::Key, .Text = "Escape"});
    RunFrames(3);
    EXPECT_EQ(Host->CallsOf(HostFunction::Quit).size(), 1);
}

}  // namespace
}  // namespace tallygrid
