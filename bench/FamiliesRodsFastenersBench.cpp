// A document of 2,000 parts made of the keyway, pivot and tri-axle rods,
// screwed rods and pins, Allen and pivot bolts, screw parts, collars,
// couplings, bosses and rod fittings (with the grub screws they are given),
// drawn offscreen (1024 x 768, semi-real mode): the first frame, which
// compiles every list, and a frame from the lists, each beside the same
// geometry called as one display list.
//
// It shares its program with the other families' benchmark, whose context
// must stay current for its own lists: each benchmark here makes its own
// context current and gives the one it found back.

#include "bench/InTurns.h"

#include <benchmark/benchmark.h>

#include <EGL/egl.h>
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "framework/Part.h"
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
constexpr double kSpacing = 3.0;

// One of each class of these families.
const int kClasses[] = {745, 746, 747, 748, 914, 915, 916, 921, 845, 846, 847, 848, 849, 850, 851,
                        852, 961, 802, 359, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371,
                        372, 373, 374, 925, 466, 467, 468, 469, 240, 450, 452, 455, 457, 459, 545,
                        548, 550, 552, 554, 796, 481, 510, 606, 613, 292, 293, 294, 295, 302, 303,
                        304, 305, 306, 307, 511, 519, 512, 605, 437, 539, 360};

// Makes a context current for a scope and gives back the one it found.
class CCurrentContext
{
public:
    explicit CCurrentContext(GLContext& gl)
        : m_display(eglGetCurrentDisplay()), m_draw(eglGetCurrentSurface(EGL_DRAW)),
          m_read(eglGetCurrentSurface(EGL_READ)), m_context(eglGetCurrentContext())
    {
        gl.MakeCurrent();
    }
    ~CCurrentContext()
    {
        if (m_context != EGL_NO_CONTEXT)
            eglMakeCurrent(m_display, m_draw, m_read, m_context);
    }
    CCurrentContext(const CCurrentContext&) = delete;
    CCurrentContext& operator=(const CCurrentContext&) = delete;

private:
    EGLDisplay m_display;
    EGLSurface m_draw;
    EGLSurface m_read;
    EGLContext m_context;
};

struct SRodsFasteners
{
    SRodsFasteners() : gl(kWidth, kHeight)
    {
        services.Install();
        services.random.Seed(5);
        RegisterAllParts();
        doc.OnNewDocument();
        CCurrentContext current(gl);
        Build();
        view = std::make_unique<CFakeView>(doc.GetModel(), &doc);
        view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
    }

    // The classes in turn on a grid, entered as the factory makes them; the
    // grub screws they get count among the parts.
    void Build()
    {
        CModel& model = *doc.GetModel();
        for (size_t k = 0; model.GetPartCount() < kParts; ++k)
        {
            CPart* part = model.CreatePart(kClasses[k % std::size(kClasses)], false).release();
            float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            matrix[12] = float(double(int(k) % kColumns) * kSpacing - 75);
            matrix[13] = float(double(int(k) / kColumns) * kSpacing - 60);
            part->SetMatrix(matrix);
            part->AddToModel(&model);
        }
        model.ClearRedrawList();
    }

    void SetUpFrame()
    {
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        const float light[4] = {1, 1, 1, 1};
        const float position[4] = {1000, 1000, 1000, 1};
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT1);
        glLightfv(GL_LIGHT1, GL_DIFFUSE, light);
        glLightfv(GL_LIGHT1, GL_POSITION, position);
        glClearColor(1, 1, 0.85f, 1);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-80, 80, -64, 64, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-20, 1, 0, 0);
    }

    void Frame()
    {
        SetUpFrame();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        doc.GetModel()->Draw(view.get());
        glFinish();
    }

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
        SetUpFrame();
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

SRodsFasteners& RodsFasteners()
{
    static SRodsFasteners* families = []
    {
        auto* f = new SRodsFasteners;
        if (!f->gl.IsValid())
        {
            std::fprintf(stderr, "no offscreen OpenGL context\n");
            std::exit(1);
        }
        CCurrentContext current(f->gl);
        f->Frame();
        f->BuildBound();
        return f;
    }();
    return *families;
}

void BM_RodsFastenersFirstFrameBesideOneList(benchmark::State& state)
{
    SRodsFasteners& f = RodsFasteners();
    CCurrentContext current(f.gl);
    double firstMs = 0;
    double boundMs = 0;
    for (auto _ : state)
    {
        f.MakeCold();
        const auto start = std::chrono::steady_clock::now();
        f.Frame();
        const auto middle = std::chrono::steady_clock::now();
        f.BoundFrame();
        const auto end = std::chrono::steady_clock::now();
        firstMs += std::chrono::duration<double, std::milli>(middle - start).count();
        boundMs += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = firstMs / n;
    state.counters["bound_ms"] = boundMs / n;
    state.counters["ratio"] = boundMs > 0 ? firstMs / boundMs : 0;
    state.counters["parts"] = double(f.doc.GetModel()->GetPartCount());
}
BENCHMARK(BM_RodsFastenersFirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RodsFastenersWarmFrameBesideOneList(benchmark::State& state)
{
    SRodsFasteners& f = RodsFasteners();
    CCurrentContext current(f.gl);
    f.Frame();
    TimeInTurns(
        state, "warm", [&] { f.Frame(); }, "bound", [&] { f.BoundFrame(); });
    state.counters["parts"] = double(f.doc.GetModel()->GetPartCount());
}
BENCHMARK(BM_RodsFastenersWarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
