// The hole logic of a click in a model of 2,000 parts, without drawing: the
// click on a free hole of two stacked strips builds a bolt, passes it through
// the hole, threads the hole behind and lets the bolt search its slot for the
// position that passes the most holes. Beside it, in the same run, the bound
// it should approach: the hole frames that the search itself must compute
// (one per hole per position tried), with nothing else.

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int kModelParts = 2000;

// Pairs of stacked strips joined at hole 0 by a bolt with a nut, and loose
// strips, up to kModelParts parts. The front strip of each pair has slots of
// the given length, so that the search slides the bolt in them.
struct SScene
{
    SMemoryServices services;
    CFakeDocument document;
    std::unique_ptr<CModel> model;
    std::unique_ptr<CJoinView> view;
    std::vector<std::pair<CTestStrip*, CTestStrip*>> pairs;

    explicit SScene(double slot)
    {
        services.Install();
        RegisterCoreClasses();
        RegisterTestParts();
        model = std::make_unique<CModel>(&document);
        view = std::make_unique<CJoinView>(model.get(), &document);
        size_t count = 0;
        for (int i = 0; count + 4 <= size_t(kModelParts) * 4 / 5; ++i)
        {
            auto* front = new CTestStrip(model.get(), 5, slot);
            auto* back = new CTestStrip(model.get(), 5);
            Place(front, 0, 3.0 * i, 0);
            Place(back, 0.01, 3.0 * i, CTestStrip::kThickness);
            front->AddToModel(model.get());
            back->AddToModel(model.get());
            auto* bolt = new CTestBolt(model.get(), 0.5);
            bolt->AddToModel(model.get());
            front->GetHole(0)->InsertOccupant(bolt, 0, 0);
            bolt->ThreadThroughHole(back->GetHole(0));
            auto* nut = new CTestNut(model.get());
            nut->AddToModel(model.get());
            nut->InsertIntoFreeHole(nullptr, bolt, 0);
            pairs.emplace_back(front, back);
            count += 4;
        }
        for (int i = 0; model->GetPartCount() < size_t(kModelParts); ++i)
        {
            auto* strip = new CTestStrip(model.get(), 5);
            Place(strip, 20, 3.0 * i, 0);
            strip->AddToModel(model.get());
        }
    }
    ~SScene()
    {
        view.reset();
        model.reset();
        InstallServices({});
    }

    static void Place(CPart* part, double x, double y, double z)
    {
        float m[16];
        MakeTranslationMatrix(m, CTriplet(x, y, z));
        part->SetMatrix(m);
    }
};

void RunClicks(benchmark::State& state, double slot)
{
    SScene scene(slot);
    size_t next = 0;
    for (auto _ : state)
    {
        auto [front, back] = scene.pairs[next++ % scene.pairs.size()];
        const std::vector<CSelectableObject*> hits = {front->GetHole(2), back->GetHole(2), front, back};
        scene.model->ProcessPick(scene.view.get(), hits, 0);

        state.PauseTiming();
        CPart* bolt = front->GetHole(2)->GetOccupant();
        if (!bolt || scene.model->GetPartCount() != size_t(kModelParts) + 1)
            state.SkipWithError("the click added no bolt");
        else
        {
            bolt->Select(scene.view.get(), 0);
            bolt->Delete(scene.view.get(), scene.model.get());
        }
        scene.document.m_undoSteps.clear();
        scene.document.m_updates.clear();
        state.ResumeTiming();
    }
    state.counters["parts"] = double(scene.model->GetPartCount());
}

void BM_ClickRoundHole(benchmark::State& state)
{
    RunClicks(state, 0.0);
}

void BM_ClickSlottedHole(benchmark::State& state)
{
    RunClicks(state, 0.25);
}

// The bound: the frame of each of the two holes in the bolt's frame, for each
// position the search tries in the first hole.
void RunFrames(benchmark::State& state, double slot)
{
    SScene scene(slot);
    auto [front, back] = scene.pairs.front();
    CTestBolt bolt(scene.model.get(), 0.5);
    front->GetHole(2)->InsertOccupant(&bolt, 0, 0);
    const double half = slot * 0.5;
    int positions = 0;
    for (float y = -1.0f / 64; y <= 1.0f / 64; y += 1.0f / 64)
        for (float x = float(-half - 1.0 / 128); x <= half + 1.0 / 128; x += 1.0f / 128)
            ++positions;
    for (auto _ : state)
        for (int i = 0; i < positions; ++i)
            for (CHole* hole : {front->GetHole(2), back->GetHole(2)})
            {
                CTriplet position(0, 0, 0), angles(0, 0, 0), origin(0, 0, 0);
                hole->GetFrameInScrew(position, &angles, &origin, &bolt);
                benchmark::DoNotOptimize(position);
                benchmark::DoNotOptimize(origin);
            }
    state.counters["positions"] = positions;
    front->GetHole(2)->AssignOccupant(nullptr);
    bolt.RemoveThroughHole(front->GetHole(2));
}

void BM_FramesRoundHole(benchmark::State& state)
{
    RunFrames(state, 0.0);
}

void BM_FramesSlottedHole(benchmark::State& state)
{
    RunFrames(state, 0.25);
}

} // namespace

BENCHMARK(BM_ClickRoundHole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramesRoundHole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickSlottedHole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramesSlottedHole)->Unit(benchmark::kMicrosecond);
