// The program opening a saved model of 2,000 and 10,000 catalogue parts
// joined as a user joins them, from its start to its first picture of the
// model on the screen, beside a bare Qt window with one OpenGL widget from its
// start to its first picture, the two started in turns. Each says "first
// frame" on its output at that moment and ends; the time is until that line.
// Needs an X display (the tests run under a virtual one).
// TOLVANE_STARTUP_PROGRAM names another build of the program to measure.

#include "bench/InTurns.h"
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

// Starts the program with its arguments, with the hook set to `hook` and a
// profile of its own, and returns the milliseconds until it said "first
// frame", or a negative number when it ended or stalled without; `said` gets
// what it wrote until then.
double MillisecondsToFirstFrame(const std::vector<std::string>& arguments, const char* hook = "1",
                                std::string* said = nullptr)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "XDG_CONFIG_HOME=", 16) != 0)
            environment.emplace_back(*entry);
    environment.push_back("XDG_CONFIG_HOME=" + (Scratch() / "config").string());
    environment.push_back(std::string("TOLVANE_EXIT_AFTER_FIRST_FRAME=") + hook);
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
    std::string output;
    if (spawned == 0)
    {
        pollfd waiting{out[0], POLLIN, 0};
        while (output.find("first frame\n") == std::string::npos && ::poll(&waiting, 1, 300000) > 0)
        {
            char buffer[256];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            output.append(buffer, size_t(n));
        }
        if (output.find("first frame\n") != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        else
            ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    ::close(out[0]);
    if (said)
        *said = output;
    return ms;
}

// The number after `label` in a program's output, or a negative one.
double SaidNumber(const std::string& said, const std::string& label)
{
    const size_t at = said.find(label);
    return at == std::string::npos ? -1 : std::atof(said.c_str() + at + label.size());
}

std::string Program()
{
    const char* other = std::getenv("TOLVANE_STARTUP_PROGRAM");
    return other && *other ? other : TOLVANE_PROGRAM;
}

// The saved model of the benchmark's size, or null (the benchmark skipped)
// when there is no display or the model could not be saved.
const std::filesystem::path* ModelToOpen(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("no X display");
        return nullptr;
    }
    const std::filesystem::path& model = SavedModel(int(state.range(0)));
    if (model.empty())
    {
        state.SkipWithError("the model could not be saved");
        return nullptr;
    }
    return &model;
}

void BM_StartupBesideBareWindow(benchmark::State& state)
{
    const std::filesystem::path* model = ModelToOpen(state);
    if (!model)
        return;
    double programMs = 0;
    double bareMs = 0;
    double programKb = 0;
    double bareKb = 0;
    for (auto _ : state)
    {
        std::string programSaid;
        std::string bareSaid;
        const double program = MillisecondsToFirstFrame({Program(), model->string()}, "1", &programSaid);
        const double bare = MillisecondsToFirstFrame({TOLVANE_BARE_WINDOW}, "1", &bareSaid);
        programKb += SaidNumber(programSaid, "resident ");
        bareKb += SaidNumber(bareSaid, "resident ");
        if (program < 0 || bare < 0)
        {
            state.SkipWithError(program < 0 ? "the program showed no first frame"
                                            : "the bare window showed none");
            return;
        }
        programMs += program;
        bareMs += bare;
    }
    ReportInTurns(state, "program", programMs, "bare_window", bareMs);
    const double n = double(state.iterations());
    state.counters["goal_ratio"] = state.range(0) <= 200 ? 2 : 4;
    const double parts = double(state.range(0)) * 10;
    state.counters["parts"] = parts;
    // What the model adds to a process that shows a GL window, per part.
    state.counters["resident_kb_per_part"] = (programKb - bareKb) / n / parts;
    state.counters["goal_kb_per_part"] = 15;
}

BENCHMARK(BM_StartupBesideBareWindow)
    ->ArgName("groups")
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// In the program's own view: the first paint of the opened model (every list
// compiled) beside the warm paint that follows, each finished before it is
// timed.
void BM_FirstPaintBesideWarmPaintInTheView(benchmark::State& state)
{
    const std::filesystem::path* model = ModelToOpen(state);
    if (!model)
        return;
    double firstMs = 0;
    double warmMs = 0;
    for (auto _ : state)
    {
        std::string said;
        const double shown = MillisecondsToFirstFrame({Program(), model->string()}, "frames", &said);
        const double first = SaidNumber(said, "first paint ");
        const double warm = SaidNumber(said, "warm paint ");
        if (shown < 0 || first < 0 || warm < 0)
        {
            state.SkipWithError("the program did not report its paints");
            return;
        }
        firstMs += first;
        warmMs += warm;
    }
    ReportInTurns(state, "first", firstMs, "warm", warmMs);
    state.counters["goal_ratio"] = 2;
    state.counters["parts"] = double(state.range(0)) * 10;
}

BENCHMARK(BM_FirstPaintBesideWarmPaintInTheView)
    ->ArgName("groups")
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
