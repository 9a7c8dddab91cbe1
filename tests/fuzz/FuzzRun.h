#pragma once

// What the whole-document fuzz targets hold for a run: the in-memory
// services, the real part families, a folder of the process's own for the
// files an input writes, and one small GL context current throughout.

#include "../support/GLContext.h"

#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Made once and never freed: the leak check sees it kept.
struct SFuzzRun
{
    SMemoryServices* services = nullptr;
    std::filesystem::path folder;
    GLContext* gl = nullptr;
};

// Before the first input and outside its time. `name` names the folder
// ("tolvane-<name>-fuzz-<pid>" in the temporary folder).
inline SFuzzRun StartFuzzRun(const char* name)
{
    SFuzzRun run;
    run.services = new SMemoryServices;
    run.services->Install();
    run.services->random.Seed(1);
    RegisterAllParts();
    // Mesa's rasteriser threads make every unmapping of a block (the
    // sanitizer unmaps each large one it frees) stop them all; one thread
    // per fuzzing process draws the small frames as fast. Set before the
    // context is made, which reads it.
    ::setenv("LP_NUM_THREADS", "0", 0);
    run.folder = std::filesystem::temp_directory_path() /
                 ("tolvane-" + std::string(name) + "-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(run.folder);
    run.gl = new GLContext(64, 64);
    if (!run.gl->IsValid() || !run.gl->MakeCurrent())
        std::abort();
    return run;
}

// Which inputs are acted on or drawn: a share fixed by their bytes, so that
// a reproducer does the same again when replayed.
inline uint32_t InputHash(const uint8_t* data, size_t size)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}
