#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/device.h"

namespace tallygrid {

// The interface languages. A member's name is also its resource folder.
enum class LanguageEnum {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
    jp = 5000,
    kr = 6000,
    de = 7000,
    ru = 8000,
    pt = 9000,
    es = 10000,
    it = 20000,
    nl = 30000,
    th = 40000,
};

// The member's name, or the number of a value that is no member.
std::string ToString(LanguageEnum language);

// Reads a member's name in any letter case, or any decimal number.
std::optional<LanguageEnum> ParseLanguage(std::string_view text);

LanguageEnum LanguageOfDevice(device::SystemLanguage language);

// Such as "zh-CN"; "en-US" for a language without one.
std::string CultureOf(LanguageEnum language);

// The name followed by "/"; empty for `unkonwn` and for a value that is no member.
std::string FolderOf(LanguageEnum language);

}  // namespace tallygrid
