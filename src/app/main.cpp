#include <cstdio>
#include <optional>

#include <CLI/App.hpp>
#include <fmt/format.h>

#include "app/application.h"
#include "client/core/client.h"
#include "engine/assets/asset.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/window/window.h"
#include "framework/json/json.h"
#include "framework/localization/language_enum.h"
#include "framework/localization/localized_util.h"

using namespace tallygrid;

namespace {

constexpr int IconSide = 128;

// The real game tells the time by two well-known sites, unless the settings name others.
void UseDefaultClockSites(ServiceAddresses& services) {
    if (services.Clock[0].empty() && services.Clock[1].empty()) {
        services.Clock = {"https://www.qq.com", "https://www.wikipedia.org"};
    }
}

// For the benchmarks, which time the launch and watch the frames: a line on the standard output for each
// frame shown, "ready" for the first that takes input and "shown MS" for the others, MS being the longest
// frame since the last line, in milliseconds.
void PrintFrameLine(float longestFrameSeconds) {
    static bool isReady = false;
    const bool isFirstReady = !isReady && Client::IsInited();
    isReady = isReady || isFirstReady;
    if (isFirstReady) {
        std::fputs("ready\n", stdout);
    } else {
        fmt::print("shown {:.1f}\n", longestFrameSeconds * 1000);
    }
    std::fflush(stdout);
}

// What the box says of a data folder that another game holds, in the device's language. The texts come from
// the built-in assets alone, as the downloads lie in that folder, which is the other game's.
std::string FolderInUseText(const LaunchOptions& options, const FolderInUse& failure) try {
    if (!options.AssetsFolder.empty()) device::SetAssetsFolder(options.AssetsFolder);
    LanguageEnum language = LanguageOfDevice(options.Language.value_or(device::Language()));
    if (language != LanguageEnum::zh && language != LanguageEnum::zht) language = LanguageEnum::en;
    const auto texts =
        std::dynamic_pointer_cast<TextAsset>(assets::LoadBuiltIn(FolderOf(language) + "ScriptText"));
    if (!texts) return failure.what();
    const std::string text = JObject::Parse(texts->Text).Get("Desktop_FolderInUse").AsString();
    return LocalizedUtil::RecoverNewLine(fmt::format(fmt::runtime(text), device::DataFolder().string()));
} catch (const std::exception&) {
    return failure.what();
}

}  // namespace

int main(int argc, char** argv) try {
    LaunchOptions options;
    bool hasFrameLines = false;
    // Also for the benchmarks, which take the window along a route found in the game without one: with the
    // same seed, both make the same random choices.
    std::optional<std::uint64_t> seed;
    const auto addOptions = [&](CLI::App& parser) {
        parser.add_flag("--frame-lines", hasFrameLines)->group("");
        parser.add_option("--seed", seed)->group("");
    };
    if (const std::optional<int> exitCode = options.Parse(argc, argv, "tallygrid", addOptions))
        return *exitCode;
    UseDefaultClockSites(options.Services);
    if (seed) random::Seed(*seed);
    std::optional<FolderLock> lock;
    try {
        lock.emplace(Application::LockDataFolder(options));
    } catch (const FolderInUse& failure) {
        // Started again from the desktop, where no one may see the line.
        fmt::print(stderr, "tallygrid: {}\n", failure.what());
        Window::ShowError("Tallygrid", FolderInUseText(options, failure));
        return 1;
    }
    Window window("Tallygrid", options.Size);
    const Application application(options, std::move(*lock));
    window.SetIcon(
        Bitmap::FromSvg(files::Read(device::AssetsFolder() / "Brand/logo.svg"), IconSide, IconSide));
    window.Run(Client::IsInited, hasFrameLines ? PrintFrameLine : std::function<void(float)>{});
} catch (const std::exception& failure) {
    fmt::print(stderr, "tallygrid: {}\n", failure.what());
    return 1;
}
