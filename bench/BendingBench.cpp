// A bendable strip of 25 holes with three bends, one of them softened with
// eight extra lines, drawn offscreen (512 x 512, Mesa's software renderer) in
// the semi-real mode: rebuilding its bent display list and its hole frames
// after a change of the bends, beside its lower bound, drawing it once from
// the list it already has, taken in turns in the same run.

#include "bench/InTurns.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "tests/support/GLContext.h"
#include "tests/support/TestBendParts.h"

namespace
{

constexpr int kSize = 512;
constexpr int kHoles = 25;
constexpr int kExtraLines = 8;

struct SScene
{
    SScene() : gl(kSize, kSize)
    {
        gl.MakeCurrent();
        scene = std::make_unique<SBendScene>();
        scene->m_view->GetRenderState().m_viewFlags = CRenderState::kModeSemiReal;
        strip = scene->AddStrip(kHoles);
        scene->AddBend(strip, -3.25, 30);
        CBend* soft = scene->AddBend(strip, 0.25, 45, 15);
        scene->AddBend(strip, 3.25, -60);
        // Soften until the middle bend has its extra lines.
        for (int i = 0; i < 2 * kExtraLines && strip->GetBends()->GetCount() < 3 + kExtraLines; ++i)
            soft->ChangeLineCount(1);
        scene->m_model->ClearRedrawList();

        glViewport(0, 0, kSize, kSize);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glClearColor(1, 1, 0.85f, 1);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-7, 7, -7, 7, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-60, 1, 0, 0);
    }

    // A change of the bends: the list goes, the holes are placed again and
    // their frames read as the fastened parts would read them.
    double Rebuild()
    {
        strip->Invalidate();
        strip->PlaceHoles();
        double sum = 0;
        float frame[16];
        for (int i = 0; i < kHoles; ++i)
        {
            strip->GetHole(i)->GetWorldMatrix(frame);
            sum += frame[12] + frame[14];
        }
        Frame();
        return sum;
    }

    void Frame()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene->m_model->Draw(scene->m_view.get());
        glFinish();
    }

    GLContext gl;
    std::unique_ptr<SBendScene> scene;
    CTestBendStrip* strip = nullptr;
};

SScene& Scene()
{
    static SScene* scene = []
    {
        auto* s = new SScene;
        if (!s->gl.IsValid())
        {
            std::fprintf(stderr, "no offscreen OpenGL context\n");
            std::exit(1);
        }
        s->Frame();
        return s;
    }();
    return *scene;
}

void BM_RebuildBentListAndHoles(benchmark::State& state)
{
    SScene& scene = Scene();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Rebuild());
    state.counters["lines"] = double(scene.strip->GetBends()->GetCount());
}
BENCHMARK(BM_RebuildBentListAndHoles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawFromList(benchmark::State& state)
{
    SScene& scene = Scene();
    scene.Frame();
    for (auto _ : state)
        scene.Frame();
}
BENCHMARK(BM_DrawFromList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two above in turns, so that the machine's load weighs on both alike:
// the ratio is the figure to watch.
void BM_RebuildBesideDrawFromList(benchmark::State& state)
{
    SScene& scene = Scene();
    TimeInTurns(
        state, "rebuild", [&] { benchmark::DoNotOptimize(scene.Rebuild()); }, "list", [&] { scene.Frame(); });
}
BENCHMARK(BM_RebuildBesideDrawFromList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
