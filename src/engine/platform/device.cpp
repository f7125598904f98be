/*
 * Answers questions about the machine from one shared record of overrides, falling back on the
 * environment, the executable's place, the preferences or SDL. Setters write into that record, so
 * an override counts from the next call on, and Reset drops them all together. The defaults for
 * the language and the data folder are worked out anew at each call. The record has no lock, so it
 * must not be set on one thread while another uses it.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"

namespace tallygrid::device {
namespace {

constexpr const char* IdentifierPreference = "DeviceIdentifier";

struct KnownLanguage {
    SystemLanguage Language;
    std::string_view Name;
    std::string_view Code;
};

// The order matters for "zh", which three rows share: a search by code stops at the first, so a
// bare "zh" gives Chinese.
constexpr auto KnownLanguages = std::to_array<KnownLanguage>({
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
});

// An empty member has not been set, and has its default.
struct Facts {
    // Optional because Unknown is itself a value that can be set, and must then win over the
    // locale.
    std::optional<SystemLanguage> Language;
    bool IsNetworkReachable = true;
    std::filesystem::path DataFolder;
    std::filesystem::path AssetsFolder;
    std::string UniqueIdentifier;
    std::function<void(const std::string& url)> UrlOpener;
    std::string Clipboard;
};

Facts facts;

// An unset variable and an empty one both come back as an empty string, so callers test only for
// that.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UserLocale() {
    // The order is the POSIX precedence: LC_ALL overrides the category, and LANG is the last
    // resort.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Environment(variable); !locale.empty()) return locale;
    }
    return {};
}

// Expects lower case, with the language code already cut off. Only the start is compared, so
// "hant-hk" is Traditional by its script, while "hans-hk" matches no mark and is Simplified
// despite its region.
SystemLanguage ChineseOf(std::string_view scriptOrRegion) {
    for (const std::string_view mark : {"hant", "tw", "hk", "mo"}) {
        if (scriptOrRegion.starts_with(mark)) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

// Asked at each use, as SDL's video may start or stop while the process runs.
bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

SystemLanguage Language() {
    return facts.Language.value_or(LanguageOfLocale(UserLocale()));
}
void SetLanguage(SystemLanguage language) {
    facts.Language = language;
}

std::string LanguageName(SystemLanguage language) {
    const auto known = std::ranges::find(KnownLanguages, language, &KnownLanguage::Language);
    return std::string(known == KnownLanguages.end() ? "Unknown" : known->Name);
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Drops the encoding and the modifier: "zh_TW.UTF-8" becomes "zh_tw", whose code is "zh" and
    // whose rest, "tw", gives ChineseTraditional. Likewise "de_DE@euro" ends as "de". A name
    // without a separator, such as "C", is looked up whole and gives Unknown.
    const std::string name = plain_text::ToLower(locale.substr(0, locale.find_first_of(".@")));
    const std::size_t separator = name.find_first_of("_-");
    const std::string code = name.substr(0, separator);
    if (code == "zh" && separator != std::string::npos) return ChineseOf(name.substr(separator + 1));
    const auto known = std::ranges::find(KnownLanguages, code, &KnownLanguage::Code);
    return known == KnownLanguages.end() ? SystemLanguage::Unknown : known->Language;
}

bool IsNetworkReachable() {
    return facts.IsNetworkReachable;
}
void SetNetworkReachable(bool reachable) {
    facts.IsNetworkReachable = reachable;
}

std::filesystem::path DataFolder() {
    if (!facts.DataFolder.empty()) return facts.DataFolder;
    std::filesystem::path userData = Environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so this one test covers both
    // that and a relative value, which the XDG specification says to ignore.
    if (!userData.is_absolute()) userData = std::filesystem::path(Environment("HOME")) / ".local/share";
    return std::filesystem::absolute(userData / "tallygrid");
}

void SetDataFolder(const std::filesystem::path& folder) {
    // Made absolute now, so that a later change of the working directory does not move the folder.
    facts.DataFolder = std::filesystem::absolute(folder);
}

std::filesystem::path AssetsFolder() {
    if (!facts.AssetsFolder.empty()) return facts.AssetsFolder;
    // Linux's link to the running program, read once. From "/opt/game/bin/play" the two parent
    // steps give "/opt/game", and so "/opt/game/assets".
    static const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    return executable.parent_path().parent_path() / "assets";
}

void SetAssetsFolder(const std::filesystem::path& folder) {
    facts.AssetsFolder = std::filesystem::absolute(folder);
}

std::filesystem::path StreamingAssetsFolder() {
    return AssetsFolder() / "StreamingAssets";
}

std::string UniqueIdentifier() {
    if (!facts.UniqueIdentifier.empty()) return facts.UniqueIdentifier;
    // The first call without an override makes the identifier and stores it; later calls find the
    // key and give the same one. An override is never written to the preferences.
    if (!preferences::HasKey(IdentifierPreference))
        preferences::SetString(IdentifierPreference, random::Guid());
    return preferences::GetString(IdentifierPreference);
}

void SetUniqueIdentifier(std::string identifier) {
    facts.UniqueIdentifier = std::move(identifier);
}

std::string ApplicationIdentifier() {
    return "org.tallygrid.game";
}

bool IsWebAddress(std::string_view url) {
    const std::string address = plain_text::ToLower(url);
    return address.starts_with("http://") || address.starts_with("https://");
}

void OpenUrl(const std::string& url) {
    if (facts.UrlOpener) {
        facts.UrlOpener(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        // The address itself stays out of the log, as it may carry a login.
        log::Warning("An address could not be opened: {}", SDL_GetError());
    }
}

void SetUrlOpener(std::function<void(const std::string& url)> opener) {
    facts.UrlOpener = std::move(opener);
}

std::string Clipboard() {
    if (!HasDesktop()) return facts.Clipboard;
    // SDL hands over a buffer that the caller must release with SDL_free. The returned string is a
    // copy, made before the pointer frees it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    // Kept even when there is a desktop, so that the text can still be read here once video has
    // stopped.
    facts.Clipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

void Reset() {
    facts = {};
}

}  // namespace tallygrid::device
