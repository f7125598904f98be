/*
 * Loads a small menu scene from assets written by the fixture and follows start-up from the
 * loading picture to the home screen. The host's answer to Init decides when the home screen
 * opens. Further tests cover the choice of language and the restart after a patch, where a new
 * client replaces the old one.
 */
#include "client/startup/mod_menu.h"

#include <gmock/gmock.h>

#include "client/client_components.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "framework/localization/localized_util.h"
#include "framework/security/player_prefs_aes.h"
#include "support/client_fixture.h"

namespace tallygrid {
namespace {

class ModMenuTest : public ServiceFixture {
protected:
    ModMenuTest() {
        // The component types must be registered before the scene loads, because its XML names
        // them as tags.
        RegisterClientComponents(ComponentRegistry::Ins());
        WriteClientAssets();
        WriteAsset("Scenes/Menu.xml", R"(<Object><ModMenu/><Utility/><Object id="goLoading"/></Object>)");
        for (const std::string language : {"en", "zh", "zht", "fr"}) {
            // Each file holds its own folder's name, so looking up LANGUAGE tells which language
            // was loaded.
            WriteAsset(language + "/ScriptText.json", JObject{{"LANGUAGE", language}}.ToString());
            WriteAsset(language + "/VeluText.json", "{}");
            WriteAsset(language + "/UIPrefabText.json", "{}");
        }
    }

    void Launch() {
        scene::Load("Menu");
        RunFrames(5);
    }

    static bool IsLoading() { return ModMenu::Ins()->Object().Find("goLoading")->IsActive(); }
};

TEST_F(ModMenuTest, TheLoadingPictureStaysUntilTheHomeScreenOpens) {
    // With null returned here, start-up has to wait for the reply sent below.
    Host->Return(HostFunction::Init, nullptr);
    Launch();
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Screens->HomeCount, 0);

    Host->Reply(HostFunction::Init, 0, "{}");
    RunFrames();
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Screens->HomeCount, 1);
}

TEST_F(ModMenuTest, AStoredLanguageGoesBeforeTheDevices) {
    using enum device::SystemLanguage;
    // With nothing usable stored, the device decides, and its French falls back to English
    // although French texts exist. A stored value may be a number or a name in either case: "0"
    // gives zh, "FR" gives fr and "1001" gives zht, whatever the device says.
    const struct {
        std::string Stored;
        device::SystemLanguage Device;
        std::string Expected;
    } cases[] = {
        {"", French, "en"},   {"", ChineseTraditional, "zht"}, {"0", ChineseSimplified, "zh"},
        {"?", Unknown, "en"}, {"FR", English, "fr"},           {"1001", English, "zht"},
    };
    for (const auto& [stored, language, expected] : cases) {
        PlayerPrefsAES::SetString("lang", stored);
        device::SetLanguage(language);
        Launch();
        EXPECT_EQ(LocalizedUtil::T("LANGUAGE"), expected);
        QuitGame();
    }
}

TEST_F(ModMenuTest, AnAppliedPatchRestartsTheGameAndTheNextCheckWaitsThreeHours) {
    Launch();
    // The reference turns null when the client is destroyed, which shows below that the restart
    // made a new one.
    const Ref<Client> first = Client::Ins;
    first->Save();
    ModMenu::Ins()->OnFindPatchUpdate("fixes", 1);
    ModMenu::Ins()->OnPassUpdate();
    const DateTime passed = wall_clock::UtcNow();
    RunFrames(5);
    EXPECT_FALSE(first);
    EXPECT_TRUE(ReadSave());
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(Screens->HomeCount, 2);

    const auto checksOnResumeAfter = [&](int seconds) {
        // Calls from start-up would otherwise count as a check.
        Host->Calls.clear();
        engine::SetPaused(true);
        wall_clock::Hold(passed.AddSeconds(seconds));
        engine::SetPaused(false);
        return !Host->CallsOf(HostFunction::GetPkgType).empty();
    };
    // Three hours are 10800 s, and the wait must be exceeded: exactly 10800 gives no check, one
    // second more does.
    EXPECT_FALSE(checksOnResumeAfter(10800));
    EXPECT_TRUE(checksOnResumeAfter(10801));
}

}  // namespace
}  // namespace tallygrid
