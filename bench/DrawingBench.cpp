// Drawing a model of 2,000 parts offscreen (1024 x 768, Mesa's software
// renderer) in the semi-real mode: a frame from warm display lists beside its
// lower bound, the same geometry called as one display list; the first frame,
// which builds every list; and a pick, the selection pass over the model.

#include "bench/InTurns.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "framework/Geometry.h"
#include "framework/RenderState.h"
#include "framework/SelectorOwner.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"
#include "tests/support/TestParts.h"

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kPartCount = 2000;
// The middle of a strip of 12 holes near the middle of the picture.
constexpr double kPickX = 524;
constexpr double kPickY = 181;

// A bolt as the fastener family draws one: a hexagonal head, a shank and a
// thread along most of it.
class CBenchBolt : public CTestBolt
{
public:
    CBenchBolt(CModel* model, double length) : CTestBolt(model, length) {}
    int DrawGeometry(CRenderState& state) override
    {
        glInitNames();
        glPushName(GLuint(GetPartId()));
        DrawCylinder(state, -0.1, 0.16, 0.16, 0.1, 3, 0, 6, 0);
        DrawCylinder(state, 0, 0.0625, 0.0625, m_length, 2, 0, 16, 0);
        DrawThread(state, 0.0625, 0.078125, m_length * 0.8, int(m_length * 16), 12, 1, 0, 0, 0);
        return 1;
    }
};

// A hexagonal nut: a flat outline round its threaded hole.
class CBenchNut : public CTestNut
{
public:
    explicit CBenchNut(CModel* model) : CTestNut(model) {}
    int IsFlatShaded() override { return 1; }
    void BuildOutline(COutline& outline, CPointArray& normals) override
    {
        for (int i = 0; i < 6; ++i)
        {
            const double a = std::numbers::pi / 3 * i;
            const double n = a + std::numbers::pi / 6;
            AddOutlinePoint(0.17 * std::cos(a), 0.17 * std::sin(a), kThickness, std::cos(n), std::sin(n), 0,
                            outline, normals);
        }
        CloseOutline(outline, normals);
    }
};

// The model, its view and the context, made once for every benchmark.
struct SScene
{
    SScene() : gl(kWidth, kHeight)
    {
        services.Install();
        RegisterCoreClasses();
        RegisterTestParts();
        model = std::make_unique<CModel>(&document);
        view = std::make_unique<CFakeView>(model.get(), &document);
        view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        for (int i = 0; i < kPartCount; ++i)
        {
            CPart* part = nullptr;
            switch (i % 4)
            {
            case 0:
            case 1:
                part = new CTestStrip(model.get(), 5 + (i * 7) % 21);
                break;
            case 2:
                part = new CBenchBolt(model.get(), 0.25 + 0.125 * (i % 5));
                break;
            default:
                part = new CBenchNut(model.get());
                break;
            }
            const int column = i % 40;
            const int row = i / 40;
            float matrix[16];
            SetIdentityF(matrix);
            const double turn = (i % 9) * std::numbers::pi / 18;
            matrix[0] = float(std::cos(turn));
            matrix[1] = float(std::sin(turn));
            matrix[4] = -matrix[1];
            matrix[5] = matrix[0];
            matrix[12] = float(column * 4.0 - 78);
            matrix[13] = float(row * 1.25 - 61);
            part->SetMatrix(matrix);
            part->AddToModel(model.get());
        }
        model->ClearRedrawList();
        SetUpFrame();
    }

    // As the view sets up a frame in the semi-real mode.
    void SetUpFrame()
    {
        gl.MakeCurrent();
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const float ambient[4] = {0.1f, 0.1f, 0.1f, 1};
        const float light[4] = {1, 1, 1, 1};
        const float specular[4] = {0.15f, 0.15f, 0.15f, 1};
        const float position[4] = {1000, 1000, 1000, 1};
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

    void Camera(bool pick)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (pick)
        {
            const GLint viewport[4] = {0, 0, kWidth, kHeight};
            gluPickMatrix(kPickX, kPickY, 0.1, 0.1, const_cast<GLint*>(viewport));
        }
        glOrtho(-85, 85, -64, 64, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-20, 1, 0, 0);
    }

    void Frame()
    {
        Camera(false);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        model->Draw(view.get());
        glFinish();
    }

    // The geometry of every part compiled into one list: what a frame costs
    // without the per-part walk and list calls.
    void BuildBound()
    {
        bound = glGenLists(1);
        glNewList(bound, GL_COMPILE);
        for (const auto& part : model->GetParts())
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
        Camera(false);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(bound);
        glFinish();
    }

    size_t Pick()
    {
        std::vector<GLuint> buffer(8192);
        glSelectBuffer(GLsizei(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        Camera(true);
        view->m_state.m_viewFlags |= CRenderState::kPicking;
        model->Draw(view.get());
        view->m_state.m_viewFlags &= ~CRenderState::kPicking;
        const GLint hits = glRenderMode(GL_RENDER);
        std::vector<CSelectableObject*> picked;
        CollectPickedObjects(view.get(), buffer.data(), buffer.size(), hits, picked);
        return picked.size();
    }

    void MakeCold()
    {
        for (const auto& part : model->GetParts())
            part->Invalidate();
        model->FlushDisplayLists();
    }

    GLContext gl;
    SMemoryServices services;
    CFakeDocument document;
    std::unique_ptr<CModel> model;
    std::unique_ptr<CFakeView> view;
    GLuint bound = 0;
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
        s->BuildBound();
        return s;
    }();
    return *scene;
}

void BM_WarmFrame(benchmark::State& state)
{
    SScene& scene = Scene();
    scene.Frame();
    for (auto _ : state)
        scene.Frame();
    state.counters["parts"] = double(scene.model->GetPartCount());
}
BENCHMARK(BM_WarmFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarmFrameBound_OneList(benchmark::State& state)
{
    SScene& scene = Scene();
    scene.BoundFrame();
    for (auto _ : state)
        scene.BoundFrame();
}
BENCHMARK(BM_WarmFrameBound_OneList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two above taken in turns, so that the load of the machine weighs on
// both alike: the ratio is the figure to watch.
void BM_WarmFrameBesideBound(benchmark::State& state)
{
    SScene& scene = Scene();
    TimeInTurns(
        state, "warm", [&] { scene.Frame(); }, "bound", [&] { scene.BoundFrame(); });
}
BENCHMARK(BM_WarmFrameBesideBound)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstFrame(benchmark::State& state)
{
    SScene& scene = Scene();
    for (auto _ : state)
    {
        state.PauseTiming();
        scene.MakeCold();
        state.ResumeTiming();
        scene.Frame();
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A pick beside a frame, in turns: the pick's time and its ratio to a frame.
void BM_Pick(benchmark::State& state)
{
    SScene& scene = Scene();
    scene.Frame();
    size_t hits = 0;
    TimeInTurns(
        state, "pick", [&] { hits = scene.Pick(); }, "frame", [&] { scene.Frame(); });
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
