#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/hostile_service.h"
#include "bench/process_figures.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "framework/json/json.h"
#include "framework/security/des_util.h"

extern char** environ;

namespace tallygrid {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Launches = 9;
constexpr const char* WindowSize = "540x960";
// After the first frame, what opens by itself has opened and the home screen stands still.
constexpr double SettleSeconds = 3;
constexpr double StillSeconds = 5;
constexpr double LongestLaunch = 30;
// Longer than any request that the game makes at launch may last.
constexpr double HostileSeconds = 45;
constexpr double SampleSeconds = 0.5;
// Past this the game is ended early, as the machine is shared.
constexpr double GiveUpMegabytes = 1024;
// What the game may take over the bare window, against any service.
constexpr double MostExtraMegabytes = 80;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::filesystem::path BesideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// A program in a window of its own, which writes a line for each frame that it shows, "ready" for the first
// that takes input. It is ended with SIGTERM, as a desktop ends it.
class Launched {
public:
    explicit Launched(std::vector<std::string> arguments) : _start(Clock::now()) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        // The game's log would cover the table of figures.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int failure = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        _output = ends[0];
        if (failure != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }

    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    ~Launched() {
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
        close(_output);
    }

    // The seconds from the start to the line "ready".
    double AwaitReady() {
        while (ReadLine(LongestLaunch - SecondsSince(_start)) != "ready") {
        }
        return SecondsSince(_start);
    }

    // The lines "shown" within that time.
    int CountShownFrames(double seconds) {
        const Clock::time_point start = Clock::now();
        int shown = 0;
        for (double left = seconds; left > 0; left = seconds - SecondsSince(start)) {
            if (ReadLine(left, false) == "shown") ++shown;
        }
        return shown;
    }

    bool IsRunning() const {
        int status = 0;
        return waitpid(_pid, &status, WNOHANG) == 0;
    }

    double ResidentMegabytes() const { return tallygrid::ResidentMegabytes(_pid); }
    double PeakResidentMegabytes() const { return tallygrid::PeakResidentMegabytes(_pid); }
    double CpuSeconds() const { return tallygrid::CpuSeconds(_pid); }

private:
    // An empty line when the time is up, unless `mustArrive`, when that throws.
    std::string ReadLine(double seconds, bool mustArrive = true) {
        while (true) {
            if (const size_t end = _pending.find('\n'); end != std::string::npos) {
                std::string line = _pending.substr(0, end);
                _pending.erase(0, end + 1);
                return line;
            }
            pollfd watched{_output, POLLIN, 0};
            const int timeout = static_cast<int>(std::max(0.0, seconds) * 1000);
            char bytes[256];
            const ssize_t count = poll(&watched, 1, timeout) == 1 ? read(_output, bytes, sizeof bytes) : -1;
            if (count > 0) {
                _pending.append(bytes, static_cast<size_t>(count));
                continue;
            }
            if (mustArrive)
                throw std::runtime_error(count == 0 ? "the program ended before its first frame"
                                                    : "no first frame in time");
            return {};
        }
    }

    Clock::time_point _start;
    pid_t _pid = 0;
    int _output = -1;
    std::string _pending;
};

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
    const double cpuBefore = program.CpuSeconds();
    const Clock::time_point stillStart = Clock::now();
    figures.StillFrames = program.CountShownFrames(StillSeconds);
    figures.StillCorePercent = (program.CpuSeconds() - cpuBefore) / SecondsSince(stillStart) * 100;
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

// A player who has finished the tutorials and taken today's gift, so that the launch ends on the home screen.
class DataFolderAtHome {
public:
    DataFolderAtHome() {
        std::filesystem::create_directories(Path);
        const JObject save{
            {"ModGame", JObject{{"GuideState", 2}, {"IsAutoFillX", true}}},
            {"ModDailySign", JObject{{"DayNum", 1}, {"LastSignTime", wall_clock::UnixSeconds()}}}};
        files::Replace(Path / "SaveData", save.ToString());
    }
    ~DataFolderAtHome() { std::filesystem::remove_all(Path); }

    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("tallygrid-launch-" + random::Guid());
};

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

// The game against a bare SDL window that draws one frame, launched by turns in one window size: the launch
// to the first frame that takes input, the resident memory on the home screen, and what a still home screen
// costs.
void LaunchAgainstBareWindow(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const DataFolderAtHome data;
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

// The game online in TV mode, every service of it on loopback, against a service that answers each request
// with what no client should hold: the peak resident memory over the bare window, whether the game still
// runs, and the longest that a reply was kept open.
void LaunchAgainstHostileService(benchmark::State& state, HostileService::Answer answer) {
    if (!HasDisplay(state)) return;
    const DataFolderAtHome data;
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
