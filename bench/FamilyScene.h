#pragma once

// A model of one family's parts drawn offscreen (1024 x 768, semi-real mode,
// lit as the view lights it), for the families' frame benchmarks: the first
// frame after every list was dropped and a frame from the lists, each beside
// the same geometry called as one display list. The families share one
// benchmark program whose other scenes keep lists in contexts of their own:
// a scene makes its context current for its work and gives back the one it
// found.

#include "bench/HeapBytes.h"
#include "bench/InTurns.h"
#include "framework/BendPart.h"
#include "framework/CompositePart.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

#include <benchmark/benchmark.h>

#include <EGL/egl.h>
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>

// A part's triangles as its cached draw makes them, straight into the
// current list: the pieces of a composite each, a part with bend lines
// segment by segment (with no list of the part's, each draws the flat shape).
inline void DrawPartImmediately(CPart* part, CRenderState& state)
{
    if (auto* composite = dynamic_cast<CCompositePart*>(part))
    {
        for (const auto& piece : composite->GetSubParts())
            DrawPartImmediately(piece.get(), state);
        return;
    }
    if (part->IsHidden(&state))
        return;
    glPushMatrix();
    float matrix[16];
    glMultMatrixf(part->GetMatrix(matrix));
    part->ApplyHeadRotation(state);
    auto* bent = dynamic_cast<CBendPart*>(part);
    if (bent && (bent->HasBends() || (state.m_viewFlags & CRenderState::kEditModeMask) != 0))
        bent->DrawSegments(state);
    else
        part->DrawGeometry(state);
    glPopMatrix();
}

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

class CFamilyScene
{
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // The camera looks at +-halfWidth by +-halfHeight inches, tilted 20
    // degrees about x.
    CFamilyScene(uint32_t seed, double halfWidth, double halfHeight)
        : m_gl(kWidth, kHeight), m_halfWidth(halfWidth), m_halfHeight(halfHeight)
    {
        if (!m_gl.IsValid())
        {
            std::fprintf(stderr, "no offscreen OpenGL context\n");
            std::exit(1);
        }
        m_services.Install();
        m_services.random.Seed(seed);
        RegisterAllParts();
        m_doc.OnNewDocument();
    }
    CFamilyScene(const CFamilyScene&) = delete;
    CFamilyScene& operator=(const CFamilyScene&) = delete;

    CModel& Model() { return *m_doc.GetModel(); }
    // A part of the index entered in the model at (x, y) inches.
    void Place(int index, float x, float y)
    {
        CCurrentContext current(m_gl);
        CPart* part = Model().CreatePart(index, false).release();
        // Moved as a whole, so that a composite's pieces go with it.
        const float move[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, 0, 1};
        part->Transform(move);
        part->AddToModel(&Model());
        part->SetBlock(Model().GetCurrentBlock());
    }
    // A part of the index added as the desktop adds it (a composite with its
    // pieces and grub screws), moved to (x, y) inches first.
    void Insert(int index, float x, float y)
    {
        CCurrentContext current(m_gl);
        CModel& model = Model();
        if (!m_adder)
            m_adder = std::make_unique<CFakeView>(&model, &m_steps);
        model.Select(m_adder.get(), nullptr, 0);
        CPart* part = model.CreatePart(index, false).release();
        float move[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        move[12] = x;
        move[13] = y;
        part->Transform(move);
        model.InsertPart(m_adder.get(), part);
        model.Select(m_adder.get(), nullptr, 0);
    }
    // Once the model is built: the view, the bound (unless only the lists'
    // memory is measured) and a first frame.
    void Ready(bool withBound = true)
    {
        CCurrentContext current(m_gl);
        Model().ClearRedrawList();
        m_view = std::make_unique<CFakeView>(m_doc.GetModel(), &m_doc);
        m_view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        if (withBound)
            BuildBound();
        const double before = HeapBytes();
        Frame();
        m_listBytes = HeapBytes() - before;
    }
    // What the first frame's lists took on the heap.
    double ListBytes() const { return m_listBytes; }

    void Frame()
    {
        SetUpFrame();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Model().Draw(m_view.get());
        glFinish();
    }
    void BoundFrame()
    {
        SetUpFrame();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(m_bound);
        glFinish();
    }
    void MakeCold()
    {
        for (const auto& part : Model().GetParts())
            part->Invalidate();
        Model().FlushDisplayLists();
    }

    // The first frame after every list was dropped, beside the one-list
    // frame; dropping the lists is outside both times.
    void RunFirstFrame(benchmark::State& state)
    {
        CCurrentContext current(m_gl);
        double firstMs = 0;
        double boundMs = 0;
        for (auto _ : state)
        {
            MakeCold();
            const auto start = std::chrono::steady_clock::now();
            Frame();
            const auto middle = std::chrono::steady_clock::now();
            BoundFrame();
            const auto end = std::chrono::steady_clock::now();
            firstMs += std::chrono::duration<double, std::milli>(middle - start).count();
            boundMs += std::chrono::duration<double, std::milli>(end - middle).count();
        }
        const double n = double(state.iterations());
        state.counters["first_ms"] = firstMs / n;
        state.counters["bound_ms"] = boundMs / n;
        state.counters["ratio"] = boundMs > 0 ? firstMs / boundMs : 0;
        state.counters["parts"] = double(Model().GetPartCount());
    }
    void RunWarmFrame(benchmark::State& state)
    {
        CCurrentContext current(m_gl);
        Frame();
        TimeInTurns(
            state, "warm", [&] { Frame(); }, "bound", [&] { BoundFrame(); });
        state.counters["parts"] = double(Model().GetPartCount());
    }

private:
    // As the view sets up a frame in the semi-real mode.
    void SetUpFrame()
    {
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
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-m_halfWidth, m_halfWidth, -m_halfHeight, m_halfHeight, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-20, 1, 0, 0);
    }
    // Every part's triangles in one list, bent parts segment by segment,
    // recorded before any part has a list of its own (the bound calls none):
    // what a frame costs without the walk over the parts and their lists.
    void BuildBound()
    {
        MakeCold();
        m_bound = glGenLists(1);
        glNewList(m_bound, GL_COMPILE);
        for (const auto& part : Model().GetParts())
            DrawPartImmediately(part.get(), m_view->m_state);
        glEndList();
    }

    GLContext m_gl;
    SMemoryServices m_services;
    CTolvaneDoc m_doc;
    std::unique_ptr<CFakeView> m_view;
    CFakeDocument m_steps;
    std::unique_ptr<CFakeView> m_adder;
    double m_halfWidth;
    double m_halfHeight;
    GLuint m_bound = 0;
    double m_listBytes = 0;
};

// Where a family's scene puts its parts: `columns` to a row, the columns and
// rows the given inches apart, the first at (x0, y0).
struct SGrid
{
    int columns;
    double columnStep;
    double rowStep;
    double x0;
    double y0;
};

// The parts of a family's scene; the sanitized test run only checks that the
// benchmark still runs.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSceneParts = 100;
#else
constexpr int kSceneParts = 2000;
#endif

// What stops the placing: the number of parts placed, or the model's part
// count, so that the fasteners and pieces a part comes with count too.
enum class EPartCount
{
    placed,
    inModel
};

// The indices' classes in turn on the grid until `parts` are counted; with
// `insert` as the desktop adds them (a composite with its pieces).
inline void PlaceInTurns(CFamilyScene& scene, std::span<const int> indices, size_t parts, EPartCount count,
                         const SGrid& grid, bool insert = false, bool withBound = true)
{
    for (size_t k = 0; (count == EPartCount::placed ? k : scene.Model().GetPartCount()) < parts; ++k)
    {
        const int column = int(k % size_t(grid.columns)), row = int(k / size_t(grid.columns));
        const int index = indices[k % indices.size()];
        const float x = float(column * grid.columnStep + grid.x0), y = float(row * grid.rowStep + grid.y0);
        if (insert)
            scene.Insert(index, x, y);
        else
            scene.Place(index, x, y);
    }
    scene.Ready(withBound);
}

// The first frame (compiling every list) and a warm frame of a family's
// scene, each beside the same geometry called as one display list.
#define TV_FAMILY_FRAME_BENCHMARKS(name, scene)                                                              \
    void BM_##name##FirstFrameBesideOneList(benchmark::State& state)                                         \
    {                                                                                                        \
        scene().RunFirstFrame(state);                                                                        \
    }                                                                                                        \
    BENCHMARK(BM_##name##FirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();             \
    void BM_##name##WarmFrameBesideOneList(benchmark::State& state)                                          \
    {                                                                                                        \
        scene().RunWarmFrame(state);                                                                         \
    }                                                                                                        \
    BENCHMARK(BM_##name##WarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime()
