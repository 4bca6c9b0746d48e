#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace gridlash::Bench {

/// Tells the process that started this one: the milestone, and the peak memory so far in MiB.
inline void ReportMilestone(const char* name) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    std::printf("%s %.1f\n", name, kibibytes / 1024);
    std::fflush(stdout);
}

}  // namespace gridlash::Bench
