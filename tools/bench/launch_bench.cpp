#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/hostile_service.h"
#include "bench/launched.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "framework/json/json.h"
#include "framework/security/des_util.h"

namespace tallygrid {
namespace {

constexpr int Launches = 9;
constexpr const char* WindowSize = "540x960";
// After the first frame, what opens by itself has opened and the home screen stands still.
constexpr double SettleSeconds = 3;
constexpr double StillSeconds = 5;
// Longer than any request that the game makes at launch may last.
constexpr double HostileSeconds = 45;
constexpr double SampleSeconds = 0.5;
// Past this the game is ended early, as the machine is shared.
constexpr double GiveUpMegabytes = 1024;
// What the game may take over the bare window, against any service.
constexpr double MostExtraMegabytes = 80;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Figures {
    double LaunchSeconds = 0;
    double ResidentMegabytes = 0;
    double StillCorePercent = 0;
    int StillFrames = 0;
};

Figures Measure(const std::vector<std::string>& arguments) {
    Launched program(arguments);
    Figures figures;
    figures.LaunchSeconds = program.AwaitReady();
    program.CountShownFrames(SettleSeconds);
    figures.ResidentMegabytes = program.ResidentMegabytes();
    const Launched::Watched still = program.Watch(StillSeconds);
    figures.StillFrames = still.ShownFrames;
    figures.StillCorePercent = still.CorePercent;
    return figures;
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("there is no display: run it under xvfb-run -a");
    return false;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The game against a bare SDL window that draws one frame, launched by turns in one window size: the launch
// to the first frame that takes input, the resident memory on the home screen, and what a still home screen
// costs.
void LaunchAgainstBareWindow(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const DataFolderAtHome data(ComputerUnixSeconds());
    const std::vector<std::string> floor{BesideThisProgram("bare_window").string(), WindowSize};
    const std::vector<std::string> game{BesideThisProgram("tallygrid").string(),
                                        "--frame-lines",
                                        "--offline",
                                        "--language",
                                        "en",
                                        "--size",
                                        WindowSize,
                                        "--data-dir",
                                        data.Path.string()};
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        for (int launch = 0; launch < Launches; ++launch) {
            for (const auto& [name, arguments] : {std::pair{"Floor", floor}, std::pair{"Game", game}}) {
                const Figures measured = Measure(arguments);
                figures[std::string(name) + "LaunchMs"].push_back(measured.LaunchSeconds * 1000);
                figures[std::string(name) + "MB"].push_back(measured.ResidentMegabytes);
                figures[std::string(name) + "StillCore%"].push_back(measured.StillCorePercent);
                figures[std::string(name) + "StillFrames"].push_back(measured.StillFrames);
            }
        }
        state.SetIterationTime(Median(figures["GameLaunchMs"]) / 1000);
    }
    for (const auto& [name, values] : figures) state.counters[name] = Median(values);
    state.counters["LaunchRatio"] = state.counters["GameLaunchMs"] / state.counters["FloorLaunchMs"];
    state.counters["ExtraMB"] = state.counters["GameMB"] - state.counters["FloorMB"];
}
BENCHMARK(LaunchAgainstBareWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The built-in assets with TV mode switched on, in which the game also fetches a promotion.
class AssetsOfATV {
public:
    AssetsOfATV() {
        std::filesystem::create_directories(Path);
        for (const auto& asset : std::filesystem::directory_iterator(device::AssetsFolder())) {
            if (asset.path().filename() != ConfigName)
                std::filesystem::create_symlink(asset.path(), Path / asset.path().filename());
        }
        JObject config =
            JObject::Parse(DESUtil::DefaultDecrypt(files::Read(device::AssetsFolder() / ConfigName)));
        config.Set("TVMode", true);
        files::Replace(Path / ConfigName, DESUtil::DefaultEncrypt(config.ToString()));
    }
    ~AssetsOfATV() { std::filesystem::remove_all(Path); }

    static constexpr const char* ConfigName = "ClientConfig.txt";
    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("tallygrid-assets-" + random::Guid());
};

// The game online in TV mode, every service of it on loopback, against a service that answers each request
// with what no client should hold: the peak resident memory over the bare window, whether the game still
// runs, and the longest that a reply was kept open.
void LaunchAgainstHostileService(benchmark::State& state, HostileService::Answer answer) {
    if (!HasDisplay(state)) return;
    const DataFolderAtHome data(ComputerUnixSeconds());
    const AssetsOfATV assets;
    const HostileService service(answer);
    const std::filesystem::path settings = data.Path / "settings.json";
    const JObject services{{"game", service.Url()},
                           {"account", service.Url()},
                           {"promotion", service.Url()},
                           {"clock", JArray{service.Url(), service.Url()}}};
    files::Replace(settings, JObject{{"Services", services}}.ToString());

    for (auto _ : state) {
        Launched floor({BesideThisProgram("bare_window").string(), WindowSize});
        floor.AwaitReady();
        const double floorMegabytes = floor.ResidentMegabytes();

        Launched game({BesideThisProgram("tallygrid").string(), "--frame-lines", "--language", "en", "--size",
                       WindowSize, "--data-dir", data.Path.string(), "--assets", assets.Path.string(),
                       "--settings", settings.string()});
        game.AwaitReady();
        double peak = 0;
        bool isRunning = true;
        for (const Clock::time_point start = Clock::now(); SecondsSince(start) < HostileSeconds;) {
            game.CountShownFrames(SampleSeconds);
            isRunning = game.IsRunning();
            if (!isRunning) break;
            peak = std::max(peak, game.PeakResidentMegabytes() - floorMegabytes);
            if (peak > GiveUpMegabytes) break;
        }
        state.counters["PeakOverBareWindowMB"] = peak;
        state.counters["WithinLimit"] = peak <= MostExtraMegabytes;
        state.counters["Running"] = isRunning;
        state.counters["Replies"] = service.RepliesStarted();
        state.counters["LongestReplySeconds"] = service.LongestReplySeconds();
    }
}
BENCHMARK_CAPTURE(LaunchAgainstHostileService, EndlessBody, HostileService::Answer::EndlessBody)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LaunchAgainstHostileService, HugeBody, HostileService::Answer::HugeBody)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LaunchAgainstHostileService, Trickle, HostileService::Answer::Trickle)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tallygrid
