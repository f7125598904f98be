/*
 * Tests the keys and client configuration from two ends: the shipped files must open with the
 * default keys, and faulty sources must be refused with a complaint that names the file.
 */
#include "content/settings_step.h"

#include "content/step_fixture.h"
#include "engine/platform/device.h"
#include "framework/json/json.h"
#include "framework/security/aes_util.h"
#include "framework/security/des_util.h"

namespace tallygrid::content {
namespace {

TEST(SettingsStep, TheShippedKeysWorkAndOpenTheShippedConfiguration) {
    const std::string enciphered = ReadFile(device::AssetsFolder() / "ClientConfig.txt");
    EXPECT_NE(JObject::Parse(DESUtil::DefaultDecrypt(enciphered))["TarvoAppID"].AsString(), "");
    // A round trip shows that key and IV are accepted and that both directions agree.
    EXPECT_EQ(AESUtil::DefaultDecrypt(AESUtil::DefaultEncrypt("True")), "True");
}

TEST(SettingsStep, RefusesWhatTheGameCouldNotUse) {
    const std::array<const char*, 3> cases[] = {
        {"AESKey.json", R"({"Key": "short", "IV": "0123456789abcdef"})", "16 or 24 or 32 bytes"},
        {"DESKey.json", R"({"Key": "01234567"})", "\"IV\" 8"},
        {"ClientConfig.json", R"({"Version": )", "not a JSON object"},
        {"ClientConfig.json", R"({"Version": "1"})", "\"VersionCode\" is missing"},
    };
    for (const auto& [file, source, complaint] : cases) {
        StepFixture step(BuildSettings);
        // Both key files start out valid, and the case's file is written last so that it replaces
        // one of them or adds the configuration. This leaves one mistake per run for the complaint
        // to be about.
        step.Write("settings/AESKey.json", R"({"Key": "0123456789abcdef", "IV": "0123456789abcdef"})");
        step.Write("settings/DESKey.json", R"({"Key": "01234567", "IV": "01234567"})");
        step.Write(std::string("settings/") + file, source);
        EXPECT_THAT(step.Run(), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tallygrid::content
