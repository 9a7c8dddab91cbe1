#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The process's resident memory in kB (VmRSS), or -1 where the system does
// not say: for the start-up benchmark's report.
inline long ResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
        {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    std::fclose(status);
    return kb;
}
