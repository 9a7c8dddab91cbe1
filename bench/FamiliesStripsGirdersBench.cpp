// A model of 2,000 bent strips, brackets, cranks, double angle strips and
// braced, angle, narrow, obtuse and flat girders and girder brackets, one of
// each class in turn, drawn offscreen (1024 x 768, semi-real mode): the
// first frame, which compiles every list, and a frame from the lists, each
// beside the same geometry called as one display list.

#include "bench/InTurns.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/BracedGirderCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kParts = 2000;
constexpr int kColumns = 40;
constexpr float kColumnStep = 40; // inches: the longest girder is 36 1/2
constexpr float kRowStep = 4;

struct SGirders
{
    SGirders() : gl(kWidth, kHeight)
    {
        services.Install();
        services.random.Seed(3);
        RegisterAllParts();
        doc.OnNewDocument();
        Build();
        view = std::make_unique<CFakeView>(doc.GetModel(), &doc);
        view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        SetUpFrame();
    }

    void Build()
    {
        std::vector<int> indices;
        for (std::span<const int> family :
             {std::span<const int>(kBentStripIndices), std::span<const int>(kDoubleAngleStripIndices),
              std::span<const int>(kBracedGirderIndices), std::span<const int>(kAngleGirderIndices),
              std::span<const int>(kFlatGirderIndices)})
            indices.insert(indices.end(), family.begin(), family.end());
        CModel& model = *doc.GetModel();
        for (int k = 0; k < kParts; ++k)
        {
            CPart* part = model.CreatePart(indices[size_t(k) % indices.size()], false).release();
            float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            matrix[12] = float(k % kColumns) * kColumnStep - kColumns * kColumnStep / 2;
            matrix[13] = float(k / kColumns) * kRowStep - kParts / kColumns * kRowStep / 2;
            part->SetMatrix(matrix);
            part->AddToModel(&model);
        }
        model.ClearRedrawList();
    }

    // As the view sets up a frame in the semi-real mode.
    void SetUpFrame()
    {
        gl.MakeCurrent();
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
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
        glOrtho(-820, 820, -615, 615, -100, 100);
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

    // Every part's geometry in one list: what a frame costs without the walk
    // over the parts and their own lists.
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

SGirders& Girders()
{
    static SGirders* girders = []
    {
        auto* g = new SGirders;
        if (!g->gl.IsValid())
        {
            std::fprintf(stderr, "no offscreen OpenGL context\n");
            std::exit(1);
        }
        g->Frame();
        g->BuildBound();
        return g;
    }();
    return *girders;
}

// The first frame after every list was dropped, beside the one-list frame;
// dropping the lists is outside both times.
void BM_StripsGirdersFirstFrameBesideOneList(benchmark::State& state)
{
    SGirders& g = Girders();
    // The other families' benchmark in this program has a context of its own.
    g.gl.MakeCurrent();
    double firstMs = 0;
    double boundMs = 0;
    for (auto _ : state)
    {
        g.MakeCold();
        const auto start = std::chrono::steady_clock::now();
        g.Frame();
        const auto middle = std::chrono::steady_clock::now();
        g.BoundFrame();
        const auto end = std::chrono::steady_clock::now();
        firstMs += std::chrono::duration<double, std::milli>(middle - start).count();
        boundMs += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = firstMs / n;
    state.counters["bound_ms"] = boundMs / n;
    state.counters["ratio"] = boundMs > 0 ? firstMs / boundMs : 0;
    state.counters["parts"] = double(g.doc.GetModel()->GetPartCount());
}
BENCHMARK(BM_StripsGirdersFirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StripsGirdersWarmFrameBesideOneList(benchmark::State& state)
{
    SGirders& g = Girders();
    g.gl.MakeCurrent();
    g.Frame();
    TimeInTurns(
        state, "warm", [&] { g.Frame(); }, "bound", [&] { g.BoundFrame(); });
    state.counters["parts"] = double(g.doc.GetModel()->GetPartCount());
}
BENCHMARK(BM_StripsGirdersWarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
