#pragma once

#include <sys/types.h>

namespace tallygrid {

// What a running process uses, from its entries in /proc. Without a process, this one.
double ResidentMegabytes(pid_t process = 0);
// The most that it has held resident since it started.
double PeakResidentMegabytes(pid_t process = 0);
// User and system time together.
double CpuSeconds(pid_t process = 0);

}  // namespace tallygrid
