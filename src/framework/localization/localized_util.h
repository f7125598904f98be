#pragma once

#include <string>
#include <string_view>

#include "framework/localization/localized_dict.h"

namespace tallygrid {

// Interface texts by key: `LocalizedUtil::T(LString::UI_WEEKLYTASK_COUNTDOWN_DAY, days, hours)`.
class LocalizedUtil {
public:
    static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

    // The text of `key`, with any arguments in place of "{0}", "{1}" and so on.
    template <class... Values>
    static std::string T(const std::string& key, const Values&... args) {
        return LocalizedDict::Ins().Localized(key, fmt::make_format_args(args...));
    }

    template <class... Values>
    static std::string ToLocalized(const std::string& key, const Values&... args) {
        return T(key, args...);
    }

    // Turns each placeholder into CR LF, and any kind of line break into a placeholder.
    static std::string RecoverNewLine(std::string_view text);
    static std::string ReplaceNewLine(std::string_view text);

    static bool ContainChinese(std::string_view text);
    static bool ContainChineseOrEnglish(std::string_view text);
};

}  // namespace tallygrid
