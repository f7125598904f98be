/*
 * Starts a program with its standard output in a pipe and follows it by the lines that it prints
 * there. The constructor spawns it and keeps the read end; AwaitReady, ShownFrames and Watch take
 * their lines through ReadLine, which holds unfinished text in _pending between calls. A line
 * taken by one of them is gone for the others, so AwaitReady has to come before frames are
 * counted, or "ready" would be dropped. DataFolderAtHome prepares the save that such a program
 * starts from.
 */
#include "bench/launched.h"

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/process_figures.h"
#include "engine/platform/files.h"
#include "framework/json/json.h"

extern char** environ;

namespace tallygrid {
namespace {

using Clock = std::chrono::steady_clock;

// In seconds, counted from the constructor rather than from the call of AwaitReady.
constexpr double LongestLaunch = 30;
int DataFoldersMade = 0;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

Launched::Launched(std::vector<std::string> arguments) : _start(Clock::now()) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    // The game's log would cover the table of figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which outlive the spawn. The null pointer
    // after them ends the list.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int failure = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If this process kept the write end open, read would not give 0 once the program ends, and
    // ReadLine could not tell an ended program from a slow one.
    close(ends[1]);
    _output = ends[0];
    if (failure != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

// Waits for the program after the signal, so that what it saves on its way out is written when
// this returns. WindowAtRest reads the save after that.
Launched::~Launched() {
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(_pid, &status, 0);
    close(_output);
}

double Launched::AwaitReady() {
    // Other lines are dropped. Each turn gets what is left of the limit: 12 s after the start,
    // ReadLine may wait 18 s, and then it throws, which ends the loop.
    while (ReadLine(LongestLaunch - SecondsSince(_start)) != "ready") {
    }
    return SecondsSince(_start);
}

int Launched::CountShownFrames(double seconds) {
    return static_cast<int>(ShownFrames(seconds).size());
}

std::vector<double> Launched::ShownFrames(double seconds) {
    const Clock::time_point start = Clock::now();
    std::vector<double> shown;
    for (double left = seconds; left > 0; left = seconds - SecondsSince(start)) {
        // A screen at rest may show no frame at all, so silence is no error here: the empty line
        // fails the test below and the loop checks the time.
        const std::string line = ReadLine(left, false);
        if (!line.starts_with("shown")) continue;
        // The program writes milliseconds: "shown 25" gives 0.025.
        const double milliseconds = std::atof(line.c_str() + std::string_view("shown").size());
        shown.push_back(milliseconds / 1000);
    }
    return shown;
}

Launched::Watched Launched::Watch(double seconds) {
    const double cpuBefore = CpuSeconds();
    const Clock::time_point start = Clock::now();
    Watched watched;
    watched.ShownFrames = CountShownFrames(seconds);
    // Divides by the time that really passed, not by `seconds`: 0.5 s of processor time over 5 s
    // is 10 percent.
    watched.CorePercent = (CpuSeconds() - cpuBefore) / SecondsSince(start) * 100;
    return watched;
}

bool Launched::IsRunning() const {
    int status = 0;
    return waitpid(_pid, &status, WNOHANG) == 0;
}

double Launched::ResidentMegabytes() const {
    // The namespace has to be named, as the member of the same name hides the free function.
    return tallygrid::ResidentMegabytes(_pid);
}

double Launched::PeakResidentMegabytes() const {
    return tallygrid::PeakResidentMegabytes(_pid);
}

double Launched::CpuSeconds() const {
    return tallygrid::CpuSeconds(_pid);
}

std::string Launched::ReadLine(double seconds, bool mustArrive) {
    while (true) {
        if (const size_t end = _pending.find('\n'); end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        pollfd watched{_output, POLLIN, 0};
        // A negative timeout would make poll wait without end, so time already used up becomes 0,
        // which still takes what is waiting in the pipe.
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

// Not from the game's random numbers, which each game at home seeds alike: a game played to make a save for
// another would be given the other's folder.
DataFolderAtHome::DataFolderAtHome(std::int64_t now, const JObject& save)
    : Path(std::filesystem::temp_directory_path() /
           fmt::format("tallygrid-{}-{}", getpid(), ++DataFoldersMade)) {
    std::filesystem::create_directories(Path);
    JObject atHome = save.Copy();
    JObject progress = atHome.Get("ModGame").OptObject(JObject{});
    progress.Add("GuideState", 2);
    // A choice already in `save` is kept.
    if (!progress.Get("IsAutoFillX")) progress.Add("IsAutoFillX", true);
    atHome.Add("ModGame", progress);
    atHome.Add("ModDailySign", JObject{{"DayNum", 1}, {"LastSignTime", now}});
    files::Replace(Path / "SaveData", atHome.ToString());
}

DataFolderAtHome::~DataFolderAtHome() {
    std::filesystem::remove_all(Path);
}

std::int64_t ComputerUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::filesystem::path BesideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace tallygrid
