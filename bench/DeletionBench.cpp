// Select All and Delete on models of 2,000 and 6,000 catalogue parts joined as
// a user joins them (groups of ten: a plate, two bolts with a strip and a nut
// each, an axle rod with two washers), every strip also linked both ways to
// its group's plate, so that the parts going are named by others. The
// deletion runs in a document, as the user's does: it takes its undo step (a
// snapshot of the whole model) first, and the step must give the model back
// byte for byte. The bound, in the same run: the same model deleted whole,
// as closing the document does, which frees every part once and unhooks
// nothing. A deletion that stays linear keeps the ratio and the time per part
// alike at both sizes; the goal is at most twice the closing (goal_ratio).

#include "bench/JoinedModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "framework/Part.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

namespace
{

void LinkJoinedModel(CModel& model, int groups)
{
    BuildJoinedModel(model, groups, groups <= 200 ? 20 : 40);
    // Each group's plate is added before its strips (the list is newest first).
    CPart* plate = nullptr;
    for (auto it = model.GetParts().rbegin(); it != model.GetParts().rend(); ++it)
    {
        CPart* part = it->get();
        if (part->GetCatalogueIndex() == kJoinedPlate)
            plate = part;
        else if (plate && part->GetCatalogueIndex() == kJoinedStrip)
            part->Link(plate, 1);
    }
}

void BM_SelectAllDeleteBesideClose(benchmark::State& state)
{
    const int groups = int(state.range(0));
    SMemoryServices services;
    services.Install();
    RegisterAllParts();
    double deleteMs = 0;
    double closeMs = 0;
    size_t parts = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto document = std::make_unique<CTolvaneDoc>();
        document->OnNewDocument();
        LinkJoinedModel(*document->GetModel(), groups);
        auto closed = std::make_unique<CModel>();
        LinkJoinedModel(*closed, groups);
        CModel* deleted = document->GetModel();
        parts = deleted->GetPartCount();
        CFakeView view(deleted, document.get());
        document->AddView(&view);
        deleted->SelectAll(&view);
        const std::vector<uint8_t> before = document->StoreFile();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        deleted->DeleteSelected(&view);
        // The step's packing, on another core, is counted too.
        (void)document->GetUndoMemory();
        const auto middle = std::chrono::steady_clock::now();
        closed.reset();
        const auto end = std::chrono::steady_clock::now();

        state.PauseTiming();
        if (document->GetModel()->GetPartCount() != 0)
            state.SkipWithError("parts survived Select All and Delete");
        else if (!document->Undo() || document->StoreFile() != before)
            state.SkipWithError("the deletion's undo step does not give the model back byte for byte");
        document->RemoveView(&view);
        document.reset();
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
    state.counters["goal_ratio"] = 2;
}
BENCHMARK(BM_SelectAllDeleteBesideClose)
    ->ArgName("groups")
    ->Arg(200)
    ->Arg(600)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
