/*
 * Turns the command line into `LaunchOptions`. `Parse` gives each valued option a reader, which
 * checks the text and either stores the result or throws. `AddOption` turns that throw into the
 * parser's own error, so a bad value and an unknown option end in the same place: one line on the
 * standard error and an exit code. An option that is not given leaves its field untouched.
 */
#include "app/launch_options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "engine/platform/files.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/utf8.h"

namespace tallygrid {
namespace {

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;
// Differs from the 1 that `main` returns when the data folder is in use or an exception ends the
// game.
constexpr int UsageError = 2;

Vec2 ReadSize(const std::string& text) {
    const std::vector<std::string> sides = plain_text::Split(text, 'x');
    const int width = plain_text::ParseNumber<int>(sides.front()).value_or(0);
    const int height = plain_text::ParseNumber<int>(sides.back()).value_or(0);
    // An unreadable side counts as 0 and so fails the lower bound. "540" splits into one part that
    // serves as both sides and would pass the bounds, hence the check for exactly two. The limits
    // themselves are allowed: "90x8192" is accepted.
    if (sides.size() != 2 || std::min(width, height) < SmallestSide ||
        std::max(width, height) > LargestSide) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text, SmallestSide,
                        LargestSide));
    }
    return {width, height};
}

device::SystemLanguage ReadLanguage(const std::string& text) {
    if (text == "zh") return device::SystemLanguage::ChineseSimplified;
    if (text == "zht") return device::SystemLanguage::ChineseTraditional;
    if (text == "en") return device::SystemLanguage::English;
    throw std::invalid_argument(fmt::format("\"{}\" is none of zh, zht and en", text));
}

std::filesystem::path ReadDataFolder(const std::string& text) {
    // A folder that does not exist yet is accepted, unlike for the assets; an existing file is
    // refused.
    if (text.empty() || (std::filesystem::exists(text) && !std::filesystem::is_directory(text))) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a folder", text));
    }
    // Made absolute, so that a later change of the working directory cannot move it.
    return std::filesystem::absolute(text);
}

std::filesystem::path ReadAssetsFolder(const std::string& text) {
    if (!std::filesystem::is_directory(text))
        throw std::invalid_argument(fmt::format("\"{}\" is not a folder", text));
    return std::filesystem::absolute(text);
}

void ReadSettings(const std::string& file, LaunchOptions& options) {
    const std::string text = files::Read(file);
    try {
        const JToken settings = JToken::Parse(utf8::WithoutByteOrderMark(text));
        if (!settings || !settings.IsObject()) throw std::invalid_argument("not a JSON object");
        for (const JToken& member : settings) {
            // A misspelt section is refused here, as it would otherwise be ignored without a word.
            if (member.Name() != "Config" && member.Name() != "Services") {
                throw std::invalid_argument(
                    fmt::format("\"{}\" is neither \"Config\" nor \"Services\"", member.Name()));
            }
        }
        // An absent section keeps what `options` already holds.
        if (settings["Config"].IsValid()) options.Config = settings["Config"].AsObject();
        if (settings["Services"].IsValid())
            options.Services = ServiceAddresses::FromJson(settings["Services"].AsObject());
    } catch (const std::exception& failure) {
        throw FileError(file, failure.what());
    }
}

// What `read` throws becomes the parser's complaint about the option.
void AddOption(CLI::App& parser, const std::string& name, const std::string& valueName,
               const std::string& help, std::function<void(const std::string&)> read) {
    // Holds copies of the name and the reader, because the parser calls it after `AddOption` has
    // returned.
    const auto checked = [name, read = std::move(read)](const std::string& text) {
        try {
            read(text);
        } catch (const std::exception& failure) {
            throw CLI::ValidationError(name, failure.what());
        }
    };
    parser.add_option_function<std::string>(name, checked, help)->type_name(valueName);
}

}  // namespace

std::optional<int> LaunchOptions::Parse(int argc, char** argv, const std::string& name,
                                        const std::function<void(CLI::App&)>& addOptions) {
    CLI::App parser("Tallygrid: fill a grid by its number clues, reveal a picture.", name);
    AddOption(parser, "--data-dir", "DIR", "Where the save lies",
              [this](const std::string& text) { DataFolder = ReadDataFolder(text); });
    AddOption(parser, "--assets", "DIR", "The built-in assets",
              [this](const std::string& text) { AssetsFolder = ReadAssetsFolder(text); });
    AddOption(parser, "--size", "WxH", "The window in pixels",
              [this](const std::string& text) { Size = ReadSize(text); });
    AddOption(parser, "--language", "zh|zht|en", "The device's language",
              [this](const std::string& text) { Language = ReadLanguage(text); });
    AddOption(parser, "--settings", "FILE",
              "JSON with the host's \"Config\" and the addresses of the \"Services\"",
              [this](const std::string& text) { ReadSettings(text, *this); });
    parser.add_flag("--offline", IsOffline, "The device reports no network");
    parser.add_flag("--console", HasConsole, "Adds the developer console (F1)");
    if (addOptions) addOptions(parser);

    try {
        parser.parse(argc, argv);
        // No exit code means that the launch goes on.
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // The request for help arrives as an exception too. `CLI::Success` derives from
        // `CLI::ParseError`, so it has to be caught first, or help would count as a usage error.
        return parser.exit(request);
    } catch (const CLI::ParseError& failure) {
        // A message may span several lines; joining them keeps the complaint to one.
        fmt::print(stderr, "{}: {}\n", name, plain_text::ReplaceAll(failure.what(), "\n", " "));
        return UsageError;
    }
}

}  // namespace tallygrid
