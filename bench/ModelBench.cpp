// The model's cost per part beside plain allocation and a plain copy in the same
// run: parts built through the factory (each registers itself and two holes
// for ids), then deleted; and a model of such parts written to an undo
// snapshot and read back. Both run at 10,000 and 100,000 parts so that the
// time per part shows whether they stay linear.

#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "framework/UnbendablePart.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/Archive.h"

#include "bench/BenchStrip.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

void BM_CreateRegisterDelete(benchmark::State& state)
{
    RegisterBenchStrip();
    const size_t count = size_t(state.range(0));
    CModel model;
    std::vector<std::unique_ptr<CPart>> parts;
    parts.reserve(count);
    for (auto _ : state)
    {
        for (size_t i = 0; i < count; ++i)
            parts.push_back(model.CreatePart(0, false));
        benchmark::DoNotOptimize(model.FindObject(model.GetNextId() - 1));
        parts.clear();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(count));
}
BENCHMARK(BM_CreateRegisterDelete)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bound: the same number of allocations of a part and its two holes.
void BM_AllocateBaseline(benchmark::State& state)
{
    const size_t count = size_t(state.range(0));
    using PartBytes = std::array<std::byte, sizeof(C001)>;
    using HoleBytes = std::array<std::byte, sizeof(CHole)>;
    std::vector<std::unique_ptr<PartBytes>> parts;
    std::vector<std::unique_ptr<HoleBytes>> holes;
    parts.reserve(count);
    holes.reserve(2 * count);
    for (auto _ : state)
    {
        for (size_t i = 0; i < count; ++i)
        {
            parts.push_back(std::make_unique<PartBytes>());
            holes.push_back(std::make_unique<HoleBytes>());
            holes.push_back(std::make_unique<HoleBytes>());
        }
        benchmark::DoNotOptimize(parts.back().get());
        parts.clear();
        holes.clear();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(count));
}
BENCHMARK(BM_AllocateBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

std::unique_ptr<CModel> ModelOf(size_t count)
{
    RegisterBenchStrip();
    auto model = std::make_unique<CModel>();
    for (size_t i = 0; i < count; ++i)
        model->CreatePart(0, false).release()->AddToModel(model.get());
    model->ClearRedrawList();
    return model;
}

void BM_SnapshotStoreLoad(benchmark::State& state)
{
    const size_t count = size_t(state.range(0));
    std::unique_ptr<CModel> model = ModelOf(count);
    size_t bytes = 0;
    for (auto _ : state)
    {
        CArchive out(CArchive::Mode::store, CArchive::Form::memory);
        out.WriteObject(model.get());
        std::vector<uint8_t> data = out.TakeBytes();
        bytes = data.size();
        CArchive in(CArchive::Form::memory, data.data(), data.size());
        std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        benchmark::DoNotOptimize(copy->GetPartCount());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(count));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_SnapshotStoreLoad)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bound: copying the snapshot's bytes once each way.
void BM_SnapshotCopyBaseline(benchmark::State& state)
{
    const size_t count = size_t(state.range(0));
    std::unique_ptr<CModel> model = ModelOf(count);
    CArchive out(CArchive::Mode::store, CArchive::Form::memory);
    out.WriteObject(model.get());
    const std::vector<uint8_t> data = out.TakeBytes();
    std::vector<uint8_t> there(data.size());
    std::vector<uint8_t> back(data.size());
    for (auto _ : state)
    {
        std::memcpy(there.data(), data.data(), data.size());
        std::memcpy(back.data(), there.data(), there.size());
        benchmark::DoNotOptimize(back.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(count));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_SnapshotCopyBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
