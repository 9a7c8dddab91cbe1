// Not in a target yet: its 2,000-composite first frame takes longer than the
// single CTest run of the families benchmark may (see the branch note).
// A document of 2,000 parts of the composite family (round discs and
// flanges, boiler ends, circular girders, hinges and eccentrics with their
// grub screws) drawn offscreen (1024 x 768, semi-real mode): the first frame,
// which compiles every piece's lists, and a frame from the lists, each beside
// the same triangles called as one display list.

#include "bench/InTurns.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cfloat>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/CompositePart.h"
#include "framework/GeneralBend.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr size_t kParts = 2000;
constexpr int kColumns = 50;
constexpr float kPitch = 11.0f; // the flanged ring is 9 7/8 inch across
// One of each class in turn.
constexpr int kClasses[] = {464, 474, 492, 495, 530, 531, 533, 535, 536, 585, 588, 598, 671};

struct SComposites
{
    SComposites() : gl(kWidth, kHeight)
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

    // Added as the desktop adds them, each moved to its own place first (the
    // eccentrics' grub screws count as parts of their own).
    void Build()
    {
        CModel& model = *doc.GetModel();
        CFakeDocument steps;
        CFakeView adder(&model, &steps);
        for (size_t i = 0; model.GetPartCount() < kParts; ++i)
        {
            model.Select(&adder, nullptr, 0);
            CPart* part = model.CreatePart(kClasses[i % std::size(kClasses)], false).release();
            float move[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            move[12] = float(int(i) % kColumns) * kPitch - kColumns * kPitch / 2;
            move[13] = float(int(i) / kColumns) * kPitch - 20 * kPitch;
            part->Transform(move);
            model.InsertPart(&adder, part);
        }
        model.Select(&adder, nullptr, 0);
        model.ClearRedrawList();
    }

    void SetUpFrame()
    {
        gl.MakeCurrent();
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        const float ambient[4] = {0.1f, 0.1f, 0.1f, 1};
        const float light[4] = {1, 1, 1, 1};
        const float specular[4] = {0.15f, 0.15f, 0.15f, 1};
        const float position[4] = {1000, 1000, 1000, 1};
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glEnable(GL_LIGHT1);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glLightfv(GL_LIGHT1, GL_DIFFUSE, light);
        glLightfv(GL_LIGHT1, GL_SPECULAR, specular);
        glLightfv(GL_LIGHT1, GL_POSITION, position);
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
        glClearColor(1, 1, 0.85f, 1);
    }

    void Camera()
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-300, 300, -225, 225, -100, 100);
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

    // A piece's triangles as its cached draw makes them: a part with bend
    // lines segment by segment between its clip planes.
    void DrawBound(CPart* part)
    {
        if (auto* composite = dynamic_cast<CCompositePart*>(part))
        {
            for (const auto& piece : composite->GetSubParts())
                DrawBound(piece.get());
            return;
        }
        if (part->IsHidden(&view->m_state))
            return;
        glPushMatrix();
        float matrix[16];
        glMultMatrixf(part->GetMatrix(matrix));
        auto* bent = dynamic_cast<CBendPart*>(part);
        if (bent && bent->HasBends())
        {
            CBends* bends = bent->GetBends();
            glPushMatrix();
            for (int i = 0; i < bends->GetCount(); ++i)
            {
                CGeneralBend* line = bends->GetAt(i);
                if (line->IsLineDrawn())
                    part->DrawClippedSegment(line->GetFootX(), line->GetFootY(), line->GetDirection(),
                                             line->GetLineAngle(), view->m_state, 0);
            }
            part->DrawClippedSegment(DBL_MAX, 0, 0, 0, view->m_state, 0);
            glPopMatrix();
        }
        else
            part->DrawGeometry(view->m_state);
        glPopMatrix();
    }

    void BuildBound()
    {
        bound = glGenLists(1);
        glNewList(bound, GL_COMPILE);
        for (const auto& part : doc.GetModel()->GetParts())
            DrawBound(part.get());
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

SComposites& Composites()
{
    static SComposites* composites = []
    {
        auto* c = new SComposites;
        if (!c->gl.IsValid())
        {
            std::fprintf(stderr, "no offscreen OpenGL context\n");
            std::exit(1);
        }
        c->Frame();
        c->BuildBound();
        return c;
    }();
    return *composites;
}

void Counters(benchmark::State& state, const SComposites& c)
{
    state.counters["parts"] = double(c.doc.GetModel()->GetPartCount());
}

// The first frame after every list was dropped, beside the one-list frame;
// dropping the lists is outside both times.
void BM_CompositesFirstFrameBesideOneList(benchmark::State& state)
{
    SComposites& c = Composites();
    double firstMs = 0;
    double boundMs = 0;
    for (auto _ : state)
    {
        c.MakeCold();
        const auto start = std::chrono::steady_clock::now();
        c.Frame();
        const auto middle = std::chrono::steady_clock::now();
        c.BoundFrame();
        const auto end = std::chrono::steady_clock::now();
        firstMs += std::chrono::duration<double, std::milli>(middle - start).count();
        boundMs += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = firstMs / n;
    state.counters["bound_ms"] = boundMs / n;
    state.counters["ratio"] = boundMs > 0 ? firstMs / boundMs : 0;
    Counters(state, c);
}
BENCHMARK(BM_CompositesFirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompositesWarmFrameBesideOneList(benchmark::State& state)
{
    SComposites& c = Composites();
    c.Frame();
    TimeInTurns(
        state, "warm", [&] { c.Frame(); }, "bound", [&] { c.BoundFrame(); });
    Counters(state, c);
}
BENCHMARK(BM_CompositesWarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
