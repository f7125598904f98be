/*
 * Checks how a locale's name is turned into a language, with encoding and modifier ignored and
 * unlisted languages left Unknown.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(Device, ReadsTheLanguageOfALocale) {
    using enum device::SystemLanguage;
    // For Chinese the region picks the script, but a script that is named wins: zh-Hant-CN is
    // traditional despite CN.
    const std::pair<const char*, device::SystemLanguage> cases[] = {
        {"en_GB.UTF-8", English},
        {"zh", Chinese},
        {"zh_CN.UTF-8", ChineseSimplified},
        {"zh_HK", ChineseTraditional},
        {"zh-Hant-CN", ChineseTraditional},
        {"de@euro", German},
        {"pl_PL", Unknown},
        {"C.UTF-8", Unknown},
        {"", Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(device::LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace tallygrid
