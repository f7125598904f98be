/*
 * Reads the memory and processor time of a process from the text files that Linux keeps for it in
 * /proc. Both memory figures go through StatusMegabytes, which looks for a label in "status";
 * CpuSeconds counts its way along the single line of "stat".
 */
#include "bench/process_figures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

namespace tallygrid {
namespace {

std::string Entry(pid_t process, const char* name) {
    return "/proc/" + (process == 0 ? std::string("self") : std::to_string(process)) + "/" + name;
}

double StatusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(Entry(process, "status"));
    for (std::string word; status >> word;) {
        if (word == field) {
            double kilobytes = 0;
            status >> kilobytes;
            // The file counts in kB: 204800 gives 200.
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("no " + std::string(field) + " in the process status");
}

}  // namespace

double ResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmRSS:");
}

double PeakResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmHWM:");
}

double CpuSeconds(pid_t process) {
    std::ifstream stat(Entry(process, "stat"));
    std::string line;
    std::getline(stat, line);
    // The name stands in brackets and may hold spaces. After it, utime and stime are the 12th and 13th
    // fields.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // The text starts at the field after the name, so eleven are skipped to reach utime.
    for (int i = 0; i < 11; ++i) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    // Both are in clock ticks: at 100 a second, 250 ticks are 2.5 s.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace tallygrid
