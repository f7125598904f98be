#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "framework/json/json.h"

namespace tallygrid {

// A program in a window of its own, which writes a line for each frame that it shows, "ready" for the first
// that takes input. It is ended with SIGTERM, as a desktop ends it.
class Launched {
public:
    explicit Launched(std::vector<std::string> arguments);
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;
    ~Launched();

    // The seconds from the start to the line "ready".
    double AwaitReady();
    // The lines "shown" within that time.
    int CountShownFrames(double seconds);
    // For each frame shown within that time, the longest frame since the last one shown, in seconds, as the
    // program measures it.
    std::vector<double> ShownFrames(double seconds);

    struct Watched {
        double CorePercent = 0;
        int ShownFrames = 0;
    };
    // The share of a core that it takes over that time, and the frames that it shows meanwhile.
    Watched Watch(double seconds);

    pid_t Pid() const { return _pid; }
    bool IsRunning() const;
    double ResidentMegabytes() const;
    double PeakResidentMegabytes() const;
    double CpuSeconds() const;

private:
    // An empty line when the time is up, unless `mustArrive`, when that throws.
    std::string ReadLine(double seconds, bool mustArrive = true);

    std::chrono::steady_clock::time_point _start;
    pid_t _pid = 0;
    int _output = -1;
    std::string _pending;
};

// A player who has finished the tutorials and taken the gift of the day `now`, so that the launch ends on the
// home screen, in a data folder of its own. `save` holds what else the player has done, as the game saves it.
class DataFolderAtHome {
public:
    explicit DataFolderAtHome(std::int64_t now, const JObject& save = {});
    DataFolderAtHome(const DataFolderAtHome&) = delete;
    DataFolderAtHome& operator=(const DataFolderAtHome&) = delete;
    ~DataFolderAtHome();

    const std::filesystem::path Path;
};

// The computer's clock in Unix seconds, which the game at home holds where it is run.
std::int64_t ComputerUnixSeconds();

// The full path of a program that the build puts beside the benchmarks.
std::filesystem::path BesideThisProgram(const std::string& name);

}  // namespace tallygrid
