// Select All and Delete on models of 2,000 and 6,000 catalogue parts joined as
// a user joins them (groups of ten: a plate, two bolts with a strip and a nut
// each, an axle rod with two washers), every strip also linked both ways to
// its group's plate, so that the parts going are named by others. The bound,
// in the same run: the same model deleted whole, as closing the document
// does, which frees every part once and unhooks nothing. A deletion that
// stays linear keeps the ratio and the time per part alike at both sizes.

#include "bench/JoinedModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "framework/Part.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

namespace
{

std::unique_ptr<CModel> LinkedJoinedModel(int groups)
{
    auto model = std::make_unique<CModel>();
    BuildJoinedModel(*model, groups, groups <= 200 ? 20 : 40);
    // Each group's plate is added before its strips (the list is newest first).
    CPart* plate = nullptr;
    for (auto it = model->GetParts().rbegin(); it != model->GetParts().rend(); ++it)
    {
        CPart* part = it->get();
        if (part->GetCatalogueIndex() == kJoinedPlate)
            plate = part;
        else if (plate && part->GetCatalogueIndex() == kJoinedStrip)
            part->Link(plate, 1);
    }
    return model;
}

void BM_SelectAllDeleteBesideClose(benchmark::State& state)
{
    const int groups = int(state.range(0));
    SMemoryServices services;
    services.Install();
    RegisterAllParts();
    CFakeDocument document;
    double deleteMs = 0;
    double closeMs = 0;
    size_t parts = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<CModel> deleted = LinkedJoinedModel(groups);
        std::unique_ptr<CModel> closed = LinkedJoinedModel(groups);
        parts = deleted->GetPartCount();
        CFakeView view(deleted.get(), &document);
        deleted->SelectAll(&view);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        deleted->DeleteSelected(&view);
        const auto middle = std::chrono::steady_clock::now();
        closed.reset();
        const auto end = std::chrono::steady_clock::now();

        state.PauseTiming();
        if (deleted->GetPartCount() != 0)
            state.SkipWithError("parts survived Select All and Delete");
        deleted.reset();
        document.m_updates.clear();
        document.m_undoSteps.clear();
        state.ResumeTiming();
        deleteMs += std::chrono::duration<double, std::milli>(middle - start).count();
        closeMs += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["parts"] = double(parts);
    state.counters["delete_ms"] = deleteMs / n;
    state.counters["close_ms"] = closeMs / n;
    state.counters["delete_us_per_part"] = parts ? 1000 * deleteMs / n / double(parts) : 0;
    state.counters["ratio"] = closeMs > 0 ? deleteMs / closeMs : 0;
}
BENCHMARK(BM_SelectAllDeleteBesideClose)
    ->ArgName("groups")
    ->Arg(200)
    ->Arg(600)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
