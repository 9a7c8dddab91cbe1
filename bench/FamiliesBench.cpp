// A document of 2,000 catalogue parts joined as a user joins them: plates
// with two strips bolted on, each bolt with its nut, and an axle rod with two
// washers through the end of one strip. Saving it beside writing the same
// bytes with a plain stream, opening it (and placing its holes, as the view
// does before the first picture) beside reading them, and drawing it
// offscreen (1024 x 768, semi-real mode): the first frame, which compiles
// every list, and a frame from the lists, each beside the same geometry
// called as one display list. Then the model set going: 20 units of ten
// groups each, coupled by 30 engagements, one motion row driving the first;
// ticks alone, and a tick with its new picture beside a warm frame.

#include "bench/InTurns.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/MotionManager.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "parts/RegisterAllParts.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kGroups = 200; // ten parts each
constexpr int kStrip = 10;   // 5 1/2 inch strip
constexpr int kPlate = 326;  // 3 by 1 1/2 inch plate
constexpr int kRod = 58;     // 4 inch rod

std::filesystem::path BenchFile(const char* name)
{
    return std::filesystem::temp_directory_path() /
           ("tolvane-families-bench-" + std::to_string(::getpid()) + "-" + name);
}

// The document, its picture and the bound, made once.
struct SFamilies
{
    SFamilies() : gl(kWidth, kHeight)
    {
        services.Install();
        services.random.Seed(3);
        RegisterAllParts();
        doc.OnNewDocument();
        Build();
        file = BenchFile("model.mdl");
        doc.OnSaveDocument(file);
        bytes = ReadWholeFile(file);
        view = std::make_unique<CFakeView>(doc.GetModel(), &doc);
        view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        SetUpFrame();
    }
    ~SFamilies()
    {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        std::filesystem::remove(BenchFile("plain.bin"), ignored);
    }

    // Through the commands: Add Part, a click into a hole, Add Nut, Add
    // Washer. Their undo steps go to a recording document, not the real one.
    void Build()
    {
        CModel& model = *doc.GetModel();
        CFakeDocument steps;
        CFakeView adder(&model, &steps);
        for (int g = 0; g < kGroups; ++g)
        {
            model.Select(&adder, nullptr, 0);
            CPart* plate = model.CreatePart(kPlate, false).release();
            float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            matrix[12] = float((g % 20) * 8 - 78);
            matrix[13] = float((g / 20) * 11 - 50);
            plate->SetMatrix(matrix);
            model.InsertPart(&adder, plate);
            const int lastHole = int(plate->GetHoles().size()) - 1;
            for (int hole : {0, lastHole})
            {
                model.Select(&adder, nullptr, 0);
                plate->GetHole(hole)->OnPick(&adder, &model, 0, 1);
                model.AddPart(&adder, kStrip);
                model.AddNut(&adder);
            }
            // The rod through the far end of the newest strip.
            CPart* strip = nullptr;
            for (const auto& part : model.GetParts())
                if (part->GetCatalogueIndex() == kStrip)
                {
                    strip = part.get();
                    break;
                }
            model.Select(&adder, nullptr, 0);
            adder.m_chosenPartKind = kRod;
            if (strip)
                strip->GetHole(int(strip->GetHoles().size()) - 1)->OnPick(&adder, &model, 0, 1);
            adder.m_chosenPartKind = -1;
            model.AddWasher(&adder);
            model.AddWasher(&adder);
        }
        model.Select(&adder, nullptr, 0);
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
        glOrtho(-85, 85, -64, 64, -100, 100);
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
    std::filesystem::path file;
    std::vector<uint8_t> bytes;
    GLuint bound = 0;
};

SFamilies& Families()
{
    static SFamilies* families = []
    {
        auto* f = new SFamilies;
        if (!f->gl.IsValid())
        {
            std::fprintf(stderr, "no offscreen OpenGL context\n");
            std::exit(1);
        }
        f->Frame();
        f->BuildBound();
        return f;
    }();
    return *families;
}

void Counters(benchmark::State& state, const SFamilies& f)
{
    state.counters["parts"] = double(f.doc.GetModel()->GetPartCount());
    state.counters["file_bytes"] = double(f.bytes.size());
}

void BM_SaveBesidePlainWrite(benchmark::State& state)
{
    SFamilies& f = Families();
    const std::filesystem::path saved = BenchFile("saved.mdl");
    const std::filesystem::path plain = BenchFile("plain.bin");
    bool failed = false;
    TimeInTurns(
        state, "save", [&] { failed |= !f.doc.OnSaveDocument(saved); }, "write",
        [&]
        {
            std::ofstream out(plain, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
        });
    if (failed)
        state.SkipWithError("save failed");
    Counters(state, f);
    std::error_code ignored;
    std::filesystem::remove(saved, ignored);
}
BENCHMARK(BM_SaveBesidePlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenBesidePlainRead(benchmark::State& state)
{
    SFamilies& f = Families();
    bool failed = false;
    size_t read = 0;
    TimeInTurns(
        state, "open",
        [&]
        {
            CTolvaneDoc other;
            failed |= !other.OnOpenDocument(f.file);
            if (other.GetModel())
                other.GetModel()->BuildHoles();
        },
        "read", [&] { read += ReadWholeFile(f.file).size(); });
    benchmark::DoNotOptimize(read);
    if (failed)
        state.SkipWithError("open failed");
    Counters(state, f);
}
BENCHMARK(BM_OpenBesidePlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first frame after every list was dropped, beside the one-list frame;
// dropping the lists is outside both times.
void BM_FirstFrameBesideOneList(benchmark::State& state)
{
    SFamilies& f = Families();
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
    Counters(state, f);
}
BENCHMARK(BM_FirstFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarmFrameBesideOneList(benchmark::State& state)
{
    SFamilies& f = Families();
    f.Frame();
    TimeInTurns(
        state, "warm", [&] { f.Frame(); }, "bound", [&] { f.BoundFrame(); });
    Counters(state, f);
}
BENCHMARK(BM_WarmFrameBesideOneList)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kUnits = 20;
constexpr int kEngagements = 30;

// Units of ten groups each: masters the strips that carry a rod, the pivot
// the first strip's rod, so that a unit turns its groups about that rod.
// Unit i is engaged with unit i + 1, and with unit i + 2 for the first
// eleven: 30 engagements. Row 0 drives unit 0, the model runs.
void SetGoing(SFamilies& f)
{
    CModel& model = *f.doc.GetModel();
    if (model.GetUnits()->GetCount() != 0)
        return;
    std::vector<std::pair<CPart*, CPart*>> strips; // strip and its rod, oldest first
    for (auto it = model.GetParts().rbegin(); it != model.GetParts().rend(); ++it)
        if ((*it)->GetCatalogueIndex() == kStrip)
            for (const auto& hole : (*it)->GetHoles())
                if (CPart* occupant = hole->GetOccupant(); occupant && occupant->GetCatalogueIndex() == kRod)
                {
                    strips.emplace_back(it->get(), occupant);
                    break;
                }
    const size_t perUnit = strips.size() / kUnits;
    std::vector<CUnit*> units;
    for (int u = 0; u < kUnits && perUnit > 0; ++u)
    {
        CUnit* unit = model.NewUnit(u"Unit" + std::u16string(1, char16_t(u'A' + u)));
        for (size_t i = 0; i < perUnit; ++i)
            unit->AddMaster(strips[size_t(u) * perUnit + i].first);
        unit->SetPivot(strips[size_t(u) * perUnit].second);
        units.push_back(unit);
    }
    int engaged = 0;
    for (int step : {1, 2})
        for (size_t u = 0; u + size_t(step) < units.size() && engaged < kEngagements; ++u, ++engaged)
            model.GetEngagements().Add(std::make_unique<CEngagement>(
                units[u]->GetMasters().front(), units[u + size_t(step)]->GetMasters().front()));
    CMotionManager& motions = model.GetMotions();
    motions.SetMotion(0, units.empty() ? nullptr : units.front());
    motions.SetMotionSpeed(0, 100.0f);
    motions.SetMotionPaused(0, 0);
    motions.SetPaused(0);
    f.view->m_motionRunning = true;
}

void MotionCounters(benchmark::State& state, SFamilies& f)
{
    CModel& model = *f.doc.GetModel();
    state.counters["units"] = double(model.GetUnits()->GetCount());
    state.counters["engagements"] = double(model.GetEngagements().GetCount());
    Counters(state, f);
}

void BM_MotionTick(benchmark::State& state)
{
    SFamilies& f = Families();
    SetGoing(f);
    CModel& model = *f.doc.GetModel();
    bool moved = true;
    for (auto _ : state)
        moved &= model.OnTimer(f.view.get());
    if (!moved)
        state.SkipWithError("a tick moved nothing");
    state.SetItemsProcessed(int64_t(state.iterations())); // items per second: ticks per second
    MotionCounters(state, f);
}
BENCHMARK(BM_MotionTick)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TickAndFrameBesideWarmFrame(benchmark::State& state)
{
    SFamilies& f = Families();
    SetGoing(f);
    CModel& model = *f.doc.GetModel();
    f.Frame();
    TimeInTurns(
        state, "tick_frame",
        [&]
        {
            model.OnTimer(f.view.get());
            f.Frame();
        },
        "frame", [&] { f.Frame(); });
    MotionCounters(state, f);
}
BENCHMARK(BM_TickAndFrameBesideWarmFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
