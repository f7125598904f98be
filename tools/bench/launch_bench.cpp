#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/launched.h"

namespace tallygrid {
namespace {

constexpr int Launches = 9;
constexpr const char* WindowSize = "540x960";
// After the first frame, what opens by itself has opened and the home screen stands still.
constexpr double SettleSeconds = 3;
constexpr double StillSeconds = 5;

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

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The game against a bare SDL window that draws one frame, launched by turns in one window size: the launch
// to the first frame that takes input, the resident memory on the home screen, and what a still home screen
// costs.
void LaunchAgainstBareWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("there is no display: run it under xvfb-run -a");
        return;
    }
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

}  // namespace
}  // namespace tallygrid
