// A model of 2,000 sheet parts of the plate families beside the flat plates
// (flanged, curved, rolled, flexible, plastic, transparent, strip, triangular,
// shaped, circular plates, gussets and brackets, one of each in turn, many
// born bent), drawn offscreen (1024 x 768, semi-real mode): the first frame,
// which compiles every list, and a frame from the lists, each beside the same
// geometry called as one display list.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/InTurns.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/plates/RegisterSheetPlates.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
#if defined(__SANITIZE_ADDRESS__)
// The sanitized test run only checks that the benchmark still runs.
constexpr int kParts = 100;
#else
constexpr int kParts = 2000;
#endif

struct SPlates
{
    SPlates() : gl(kWidth, kHeight)
    {
        services.Install();
        services.random.Seed(5);
        RegisterAllParts();
        doc.OnNewDocument();
        Build();
        view = std::make_unique<CFakeView>(doc.GetModel(), &doc);
        view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        SetUpFrame();
    }

    // One of each class in turn, on a grid of 50 by 40 places 8 inches apart.
    void Build()
    {
        CModel& model = *doc.GetModel();
        const std::vector<int> indices = SheetPlateIndices();
        for (int i = 0; i < kParts; ++i)
        {
            CPart* part = model.CreatePart(indices[size_t(i) % indices.size()], false).release();
            float matrix[16];
            part->GetMatrix(matrix);
            matrix[12] += float((i % 50) * 8 - 196);
            matrix[13] += float((i / 50) * 8 - 156);
            part->SetMatrix(matrix);
            part->AddToModel(&model);
            part->SetBlock(model.GetCurrentBlock());
        }
        model.ClearRedrawList();
    }

    void SetUpFrame()
    {
        gl.MakeCurrent();
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        const float ambient[4] = {0.1f, 0.1f, 0.1f, 1};
        const float light[4] = {1, 1, 1, 1};
        const float position[4] = {1000, 1000, 1000, 1};
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT1);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glLightfv(GL_LIGHT1, GL_DIFFUSE, light);
        glLightfv(GL_LIGHT1, GL_POSITION, position);
        glClearColor(1, 1, 0.85f, 1);
    }

    void Camera()
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-210, 210, -160, 160, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-20, 1, 0, 0);
    }

    void Frame()
    {
        Camera();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        doc.GetModel()->Draw(view.get());
        glFinish();
    }

    // Every part's geometry in one list.
    void BuildBound()
    {
        bound = glGenLists(1);
        glNewList(bound, GL_COMPILE);
        for (const auto& part : doc.GetModel()->GetParts())
        {
            glPushMatrix();
            float matrix[16];
            glMultMatrixf(part->GetMatrix(matrix));
            part->DrawGeometry(view->m_state);
            glPopMatrix();
        }
        glEndList();
    }

    void BoundFrame()
    {
        Camera();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(bound);
        glFinish();
    }

    void MakeCold()
    {
        for (const auto& part : doc.GetModel()->GetParts())
            part->Invalidate();
        doc.GetModel()->FlushDisplayLists();
    }

    GLContext gl;
    SMemoryServices services;
    CTolvaneDoc doc;
    std::unique_ptr<CFakeView> view;
    GLuint bound = 0;
};

SPlates& Plates()
{
    static SPlates* plates = []
    {
        auto* p = new SPlates;
        if (!p->gl.IsValid())
        {
            std::fprintf(stderr, "no offscreen OpenGL context\n");
            std::exit(1);
        }
        p->Frame();
        p->BuildBound();
        return p;
    }();
    return *plates;
}

void BM_PlatesFirstFrameBesideOneList(benchmark::State& state)
{
    SPlates& p = Plates();
    double firstMs = 0;
    double boundMs = 0;
    for (auto _ : state)
    {
        p.MakeCold();
        const auto start = std::chrono::steady_clock::now();
        p.Frame();
        const auto middle = std::chrono::steady_clock::now();
        p.BoundFrame();
        const auto end = std::chrono::steady_clock::now();
        firstMs += std::chrono::duration<double, std::milli>(middle - start).count();
        boundMs += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = firstMs / n;
    state.counters["bound_ms"] = boundMs / n;
    state.counters["ratio"] = boundMs > 0 ? firstMs / boundMs : 0;
    state.counters["parts"] = double(p.doc.GetModel()->GetPartCount());
}
BENCHMARK(BM_PlatesFirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlatesWarmFrameBesideOneList(benchmark::State& state)
{
    SPlates& p = Plates();
    p.Frame();
    TimeInTurns(
        state, "warm", [&] { p.Frame(); }, "bound", [&] { p.BoundFrame(); });
    state.counters["parts"] = double(p.doc.GetModel()->GetPartCount());
}
BENCHMARK(BM_PlatesWarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
