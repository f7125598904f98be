#include "client/login/account_checks.h"

#include <regex>
#include <string>

#include "engine/platform/utf8.h"

namespace tallygrid::account_checks {
namespace {

bool Matches(std::string_view text, const std::wregex& pattern) {
    static_assert(sizeof(wchar_t) == sizeof(char32_t));
    const std::u32string characters = utf8::Decode(text);
    return std::regex_match(std::wstring(characters.begin(), characters.end()), pattern);
}

}  // namespace

bool IsAccountName(std::string_view text) {
    static const std::wregex pattern(L"[a-zA-Z0-9_]{6,16}");
    return Matches(text, pattern);
}

bool IsPassword(std::string_view text) {
    // "=-_" is a range, so the hyphen itself is not allowed.
    static const std::wregex pattern(L"[A-Za-z0-9+=-_.,<>?]{6,16}");
    return Matches(text, pattern);
}

bool IsCardHolder(std::string_view text) {
    static const std::wregex regName(L"[\u4E00-\u9FA5\uF900-\uFA2D·s]{2,20}");
    return Matches(text, regName);
}

bool IsCardNumber(std::string_view text) {
    static const std::wstring region = LR"([1-9]\d{5})";
    static const std::wstring century = LR"((18|19|[23]\d))";
    static const std::wstring birthday = LR"(\d{2}(0[1-9]|10|11|12)([0-2][1-9]|10|20|30|31))";
    static const std::wregex regCard(region + century + birthday + LR"(\d{3}[0-9Xx]|)" + region + birthday +
                                     LR"(\d{3})");
    return Matches(text, regCard);
}

}  // namespace tallygrid::account_checks
