// The program opening a saved model of 2,000 and 10,000 catalogue parts
// joined as a user joins them, from its start to its first picture of the
// model on the screen, beside a bare Qt window with one OpenGL widget from its
// start to its first picture, the two started in turns. Each says "first
// frame" on its output at that moment and ends; the time is until that line.
// Needs an X display (the tests run under a virtual one).
// TOLVANE_STARTUP_PROGRAM names another build of the program to measure.

#include "bench/JoinedModel.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

extern char** environ;

namespace
{

// A folder of the run's own for the saved models and the programs' profile,
// removed with the run.
const std::filesystem::path& Scratch()
{
    struct SFolder
    {
        SFolder()
            : path(std::filesystem::temp_directory_path() /
                   ("tolvane-startup-bench-" + std::to_string(::getpid())))
        {
            std::filesystem::create_directories(path / "config");
        }
        ~SFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static const SFolder folder;
    return folder.path;
}

// The saved model of the given groups of ten parts, made once per size.
const std::filesystem::path& SavedModel(int groups)
{
    static std::map<int, std::filesystem::path> saved;
    std::filesystem::path& file = saved[groups];
    if (file.empty())
    {
        static SMemoryServices services;
        static bool installed = []
        {
            services.Install();
            services.random.Seed(3);
            RegisterAllParts();
            return true;
        }();
        (void)installed;
        CTolvaneDoc doc;
        doc.OnNewDocument();
        BuildJoinedModel(*doc.GetModel(), groups, groups <= 200 ? 20 : 40);
        file = Scratch() / ("model-" + std::to_string(groups) + ".mdl");
        if (!doc.OnSaveDocument(file))
            file.clear();
    }
    return file;
}

// Starts the program with its arguments, with the hook set and a profile of
// its own, and returns the milliseconds until it said "first frame", or a
// negative number when it ended or stalled without.
double MillisecondsToFirstFrame(const std::vector<std::string>& arguments)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "XDG_CONFIG_HOME=", 16) != 0)
            environment.emplace_back(*entry);
    environment.push_back("XDG_CONFIG_HOME=" + (Scratch() / "config").string());
    environment.push_back("TOLVANE_EXIT_AFTER_FIRST_FRAME=1");
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    double ms = -1;
    if (spawned == 0)
    {
        std::string said;
        pollfd waiting{out[0], POLLIN, 0};
        while (said.find("first frame\n") == std::string::npos && ::poll(&waiting, 1, 300000) > 0)
        {
            char buffer[256];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            said.append(buffer, size_t(n));
        }
        if (said.find("first frame\n") != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        else
            ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    ::close(out[0]);
    return ms;
}

std::string Program()
{
    const char* other = std::getenv("TOLVANE_STARTUP_PROGRAM");
    return other && *other ? other : TOLVANE_PROGRAM;
}

void BM_StartupBesideBareWindow(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("no X display");
        return;
    }
    const std::filesystem::path& model = SavedModel(int(state.range(0)));
    if (model.empty())
    {
        state.SkipWithError("the model could not be saved");
        return;
    }
    double programMs = 0;
    double bareMs = 0;
    for (auto _ : state)
    {
        const double program = MillisecondsToFirstFrame({Program(), model.string()});
        const double bare = MillisecondsToFirstFrame({TOLVANE_BARE_WINDOW});
        if (program < 0 || bare < 0)
        {
            state.SkipWithError(program < 0 ? "the program showed no first frame"
                                            : "the bare window showed none");
            return;
        }
        programMs += program;
        bareMs += bare;
    }
    const double n = double(state.iterations());
    state.counters["program_ms"] = programMs / n;
    state.counters["bare_window_ms"] = bareMs / n;
    state.counters["ratio"] = bareMs > 0 ? programMs / bareMs : 0;
    state.counters["goal_ratio"] = state.range(0) <= 200 ? 2 : 4;
    state.counters["parts"] = double(state.range(0)) * 10;
}

BENCHMARK(BM_StartupBesideBareWindow)
    ->ArgName("groups")
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
