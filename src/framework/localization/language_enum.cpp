/*
 * Translates a language between its enum value, short name, culture code and device language, all
 * from one constexpr table. Each function searches the table by one column and differs from the
 * others mainly in what it gives when no row matches.
 */
#include "framework/localization/language_enum.h"

#include <algorithm>
#include <array>

#include "engine/platform/plain_text.h"

namespace tallygrid {
namespace {

using device::SystemLanguage;

struct Member {
    LanguageEnum Language;
    std::string_view Name;
    std::string_view Culture;
    SystemLanguage OfDevice;
};

constexpr std::string_view DefaultCulture = "en-US";

// The search stops at the first match, so a value must not repeat in the Language, Name or
// OfDevice column. Names must be lower case, because ParseLanguage lowers its input before it
// compares.
constexpr auto Members = std::to_array<Member>({
    {LanguageEnum::unkonwn, "unkonwn", DefaultCulture, SystemLanguage::Unknown},
    {LanguageEnum::zh, "zh", "zh-CN", SystemLanguage::ChineseSimplified},
    {LanguageEnum::zht, "zht", "zh-TW", SystemLanguage::ChineseTraditional},
    {LanguageEnum::en, "en", "en-US", SystemLanguage::English},
    {LanguageEnum::fr, "fr", "fr-FR", SystemLanguage::French},
    {LanguageEnum::vi, "vi", "vi-VN", SystemLanguage::Vietnamese},
    {LanguageEnum::jp, "jp", "ja-JP", SystemLanguage::Japanese},
    {LanguageEnum::kr, "kr", "ko-KR", SystemLanguage::Korean},
    {LanguageEnum::de, "de", "de-DE", SystemLanguage::German},
    {LanguageEnum::ru, "ru", "ru-RU", SystemLanguage::Russian},
    {LanguageEnum::pt, "pt", "pt-PT", SystemLanguage::Portuguese},
    {LanguageEnum::es, "es", "es-ES", SystemLanguage::Spanish},
    {LanguageEnum::it, "it", "it-IT", SystemLanguage::Italian},
    {LanguageEnum::nl, "nl", "nl-NL", SystemLanguage::Dutch},
    {LanguageEnum::th, "th", "th-TH", SystemLanguage::Thai},
});

// The member pointer picks the column to search, so one template serves them all. The result
// points into the static table and never dangles; null means that no row matched.
template <class Value>
const Member* FindMember(Value Member::*field, Value value) {
    const auto member = std::ranges::find(Members, value, field);
    return member == Members.end() ? nullptr : &*member;
}

}  // namespace

std::string ToString(LanguageEnum language) {
    const Member* member = FindMember(&Member::Language, language);
    return member ? std::string(member->Name) : std::to_string(static_cast<int>(language));
}

std::optional<LanguageEnum> ParseLanguage(std::string_view text) {
    // A number is cast without a look at the table: "1000" gives zh, while "7" gives a value that
    // is no member, which ToString prints as "7".
    if (const std::optional<int> number = plain_text::ParseNumber<int>(text))
        return static_cast<LanguageEnum>(*number);
    // Kept in a variable because the search below only views it.
    const std::string name = plain_text::ToLower(plain_text::Trim(text));
    const Member* member = FindMember(&Member::Name, std::string_view(name));
    return member ? std::optional(member->Language) : std::nullopt;
}

LanguageEnum LanguageOfDevice(SystemLanguage language) {
    // Plain Chinese has no row, so without this case it would end up as unkonwn.
    if (language == SystemLanguage::Chinese) return LanguageEnum::zh;
    const Member* member = FindMember(&Member::OfDevice, language);
    return member ? member->Language : LanguageEnum::unkonwn;
}

std::string CultureOf(LanguageEnum language) {
    const Member* member = FindMember(&Member::Language, language);
    return std::string(member ? member->Culture : DefaultCulture);
}

std::string FolderOf(LanguageEnum language) {
    // unkonwn has a row of its own and must be ruled out by hand. So zh gives "zh/", and the value
    // 7 gives an empty string instead of "7/".
    const bool hasFolder = language != LanguageEnum::unkonwn && FindMember(&Member::Language, language);
    return hasFolder ? ToString(language) + '/' : "";
}

}  // namespace tallygrid
