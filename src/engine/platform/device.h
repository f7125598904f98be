#pragma once

#include <filesystem>
#include <functional>
#include <string>

// What the game knows of the device that it runs on, and the little that it asks the device to do. Each fact
// has a default found on this machine, and can be set by a launch option or a test.
namespace tallygrid::device {

enum class SystemLanguage {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Vietnamese,
};

// By default the language of the user's locale.
SystemLanguage Language();
void SetLanguage(SystemLanguage language);
std::string LanguageName(SystemLanguage language);

// Reads a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

// Whether the device reports a network. By default it does.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

// Where the game keeps what outlives a run. By default "tallygrid" in the user's XDG data folder. It is made
// by the first write.
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

// The built-in assets. By default "assets" beside the folder of the executable.
std::filesystem::path AssetsFolder();
void SetAssetsFolder(const std::filesystem::path& folder);

// Files shipped beside the assets and read as they are: "StreamingAssets" in the assets folder.
std::filesystem::path StreamingAssetsFolder();

// 32 hexadecimal digits that stay the same for one data folder and tell nothing about the machine.
std::string UniqueIdentifier();
void SetUniqueIdentifier(std::string identifier);

std::string ApplicationIdentifier();

// True for an http or https address: the only kind to follow when it came from outside.
bool IsWebAddress(std::string_view url);

// Shows the address in the user's browser, or whichever program serves its scheme. Logs a failure.
void OpenUrl(const std::string& url);

// Sends addresses to `opener` in place of the browser, or to the browser again when it is empty.
void SetUrlOpener(std::function<void(const std::string& url)> opener);

// The desktop's clipboard while there is a window, else one that only this process sees.
std::string Clipboard();
void SetClipboard(const std::string& text);

// Returns every fact to its default.
void Reset();

}  // namespace tallygrid::device
