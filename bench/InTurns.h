#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// Reports the mean of a piece of work and of its bound over the iterations,
// and their ratio (work / bound).
inline void ReportInTurns(benchmark::State& state, const std::string& workName, double workMs,
                          const std::string& boundName, double boundMs)
{
    const double n = double(state.iterations());
    state.counters[workName + "_ms"] = workMs / n;
    state.counters[boundName + "_ms"] = boundMs / n;
    state.counters["ratio"] = boundMs > 0 ? workMs / boundMs : 0;
}

// Times a piece of work and its bound in turns, so that the machine's load
// weighs on both alike, and reports each mean and their ratio (work / bound).
template <class Work, class Bound>
void TimeInTurns(benchmark::State& state, const std::string& workName, Work work,
                 const std::string& boundName, Bound bound)
{
    double workMs = 0;
    double boundMs = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        work();
        auto middle = std::chrono::steady_clock::now();
        bound();
        auto end = std::chrono::steady_clock::now();
        workMs += std::chrono::duration<double, std::milli>(middle - start).count();
        boundMs += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    ReportInTurns(state, workName, workMs, boundName, boundMs);
}
