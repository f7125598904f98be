/*
 * Checks how the configuration is put together from its sources and how the service addresses are
 * parsed. The first test goes through a running client, with values from the settings, from the
 * host at start and from a later host event. The others use the two classes alone.
 */
#include "client/core/client_config.h"

#include "client/core/service_addresses.h"
#include "support/client_fixture.h"

namespace tallygrid {
namespace {

using ClientConfigTest = ServiceFixture;

TEST_F(ClientConfigTest, TheAssetAndTheHostFillIt) {
    Settings["ShowFPS"] = true;
    Settings["is_level"] = 9;
    Host->Config = {{"Life_max", 70}, {"get_diamonds_limit", 1}, {"share_url", "link"}, {"cd_Time", 1.5}};
    const ClientConfig& config = *StartClient().Config;
    EXPECT_TRUE(config.ShowFPS);
    EXPECT_EQ(config.VersionCode, 110);
    // The 9 in the settings is ignored, although ShowFPS is taken from there.
    EXPECT_EQ(config.is_level, 3);
    // Filled from Life_max; the host's entry under the field's own name does not count.
    EXPECT_EQ(config.get_diamonds_limit, 70);
    EXPECT_EQ(config.ShareURL, "link");
    EXPECT_EQ(config.cd_Time, 1.5f);

    // An update that is no object changes nothing, and the next one still gets through.
    Host->Receiver.OnEvent("Config.Update", "not an object");
    Host->Receiver.OnEvent("Config.Update", R"({"Life_max": 80})");
    EXPECT_EQ(config.get_diamonds_limit, 80);
}

TEST(ClientConfig, AHigherLayerWinsUntilItHoldsNull) {
    ClientConfig config;
    config.UpdateThirdConfig({{"is_level", 2}});
    config.UpdateServerConfig({{"is_level", 4}});
    config.UpdateNativeConfig({{"is_level", 5}, {"AdHideTime", JArray{1}}});
    // Rank decides, not the order of the calls: the native 5 came last and still loses to 2.
    EXPECT_EQ(config.is_level, 2);
    config.UpdateThirdConfig({{"is_level", JNull()}});
    EXPECT_EQ(config.is_level, 4);
    config.UpdateServerConfig({{"is_level", JNull()}});
    EXPECT_EQ(config.is_level, 5);

    EXPECT_TRUE(config.AdHideTime);
    // The 0 is a value and not null, so it hides the native list instead of letting it through.
    config.UpdateThirdConfig({{"AdHideTime", 0}});
    EXPECT_FALSE(config.AdHideTime);
}

TEST(ClientConfig, AnUnusableValueKeepsThePreviousOne) {
    ClientConfig config;
    config.UpdateNativeConfig({{"rate_show", 1}, {"get_diamonds_count", 60}, {"is_time", 20}});
    config.UpdateThirdConfig({{"rate_show", 0}, {"get_diamonds_count", -5}, {"is_time", "soon"}});
    // 0, -5 and a text are refused although their layer ranks higher.
    EXPECT_EQ(config.rate_show, 1);
    EXPECT_EQ(config.get_diamonds_count, 60);
    EXPECT_EQ(config.is_time, 20);
}

TEST(ServiceAddresses, AreReadFromTheSettings) {
    const auto addresses = ServiceAddresses::FromJson(
        JObject::Parse(R"({"game": "http://127.0.0.1:1/", "clock": ["", "http://127.0.0.1:2/"]})"));
    // The closing slash is cut from this address but stays on those of the clock.
    EXPECT_EQ(addresses.Game, "http://127.0.0.1:1");
    EXPECT_EQ(addresses.Account, "");
    EXPECT_EQ(addresses.Clock[1], "http://127.0.0.1:2/");

    // An unknown name, a number, a scheme other than HTTP, and a single clock address where there
    // are two.
    for (const char* bad :
         {R"({"gmae": ""})", R"({"game": 1})", R"({"game": "file:///"})", R"({"clock": [""]})"}) {
        EXPECT_THROW(ServiceAddresses::FromJson(JObject::Parse(bad)), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace tallygrid
