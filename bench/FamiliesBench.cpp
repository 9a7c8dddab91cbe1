// Documents of 2,000 and 10,000 catalogue parts joined as a user joins them,
// in groups of ten: a plate, bolts through its end holes, a strip on each with
// its nut, an axle rod through a strip's far hole with two washers. Each
// measure runs beside its bound in the same run, so that the ratio holds on a
// loaded machine: saving and encoding beside writing the same bytes with a
// plain stream, beside writing them durably and beside the very write that
// saving makes (the ratio's goal beside it), opening (with
// the holes placed, as the view does before the first picture) beside
// reading them into a new buffer (fresh pages) and into a warm one, closing
// beside the same read, with the steps of
// opening and the cost of a fresh page, the first frame after opening (which
// compiles every list) beside a warm frame, a warm frame beside the same
// geometry in one display list (offscreen, 1024 x 768, semi-real mode; the
// one list draws the same picture, which is checked), the memory of an open
// document per part beside what the one list takes, and the memory of twenty
// undo snapshots per part.
// What a pass leaves out when it lies outside the view: a click pick (the
// selection pass round a tenth of a pixel) and a band over a tenth of the
// window beside a warm frame, a frame zoomed onto one corner (about a tenth
// of the model) beside the whole model's, and the whole model's frame beside
// the same frame drawn with no test of what is in view.
// Then the model set going: 20 units of ten groups each, coupled by 30
// engagements, one motion row driving the first; ticks alone, and a tick
// with its new picture beside a warm frame.

#include "bench/HeapBytes.h"
#include "bench/InTurns.h"
#include "bench/JoinedModel.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <fcntl.h>
#include <sys/mman.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/Culling.h"
#include "framework/DisplayListRegistry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/MotionManager.h"
#include "model/TolvaneDoc.h"
#include "model/UndoModel.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "parts/RegisterAllParts.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::filesystem::path BenchFile(int groups, const char* name)
{
    return std::filesystem::temp_directory_path() / ("tolvane-families-bench-" + std::to_string(::getpid()) +
                                                     "-" + std::to_string(groups) + "-" + name);
}

// What the system takes to hand out one fresh page of memory: on a virtual
// machine it may be far more than the work done in the page, and a model
// opened or saved touches many.
double FreshPageMicroseconds()
{
    constexpr size_t kBytes = size_t(8) << 20;
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    void* block = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return 0;
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < kBytes; i += page)
        static_cast<volatile char*>(block)[i] = 1;
    const auto end = std::chrono::steady_clock::now();
    ::munmap(block, kBytes);
    return std::chrono::duration<double, std::micro>(end - start).count() / double(kBytes / page);
}

GLContext& Context()
{
    static GLContext* gl = []
    {
        auto* context = new GLContext(kWidth, kHeight);
        if (!context->IsValid())
        {
            std::fprintf(stderr, "no offscreen OpenGL context\n");
            std::exit(1);
        }
        context->MakeCurrent();
        return context;
    }();
    return *gl;
}

// The lists of a document die in the current context: the benchmark has no
// screen context of the document's.
void DeleteListsHere(CTolvaneDoc& doc)
{
    doc.GetDisplayListRegistry().SetDeleter(
        [](const std::vector<uint32_t>& lists)
        {
            for (uint32_t list : lists)
                glDeleteLists(GLuint(list), 1);
        });
}

void CloseHere(CTolvaneDoc& doc)
{
    if (doc.GetModel())
        doc.GetModel()->FlushDisplayLists();
    doc.GetDisplayListRegistry().FreeAll();
}

// As the view sets up a frame in the semi-real mode.
void SetUpFrame()
{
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

// The document, its picture and the bound, made once per size.
struct SFamilies
{
    explicit SFamilies(int groupCount) : groups(groupCount), columns(groupCount <= 200 ? 20 : 40)
    {
        Context();
        services.Install();
        services.random.Seed(3);
        RegisterAllParts();
        DeleteListsHere(doc);
        doc.OnNewDocument();
        BuildJoinedModel(*doc.GetModel(), groups, columns);
        file = BenchFile(groups, "model.mdl");
        doc.OnSaveDocument(file);
        bytes = ReadWholeFile(file);
        view = std::make_unique<CFakeView>(doc.GetModel(), &doc);
        view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        SetUpFrame();
        Frame(doc);
        BuildBound();
        CheckPicture();
    }
    // The whole model in the window; zoomed in `zoom` times with the
    // window's centre moved by `toX`, `toY` of the whole view's half sizes.
    void Camera(double zoom = 1, double toX = 0, double toY = 0) const
    {
        const double halfWidth = columns * 4.0 + 5;
        const double halfHeight = halfWidth * kHeight / kWidth;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const double x = toX * halfWidth;
        const double y = toY * halfHeight;
        glOrtho(x - halfWidth / zoom, x + halfWidth / zoom, y - halfHeight / zoom, y + halfHeight / zoom,
                -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-20, 1, 0, 0);
    }

    void Frame(CTolvaneDoc& shown, CFakeView* through = nullptr)
    {
        Camera();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        shown.GetModel()->Draw(through ? through : view.get());
        glFinish();
    }

    // Every part's geometry itself in one list, compiled while no part has a
    // list of its own (a bent or flat part's geometry would otherwise call
    // its own list): what a frame costs without the walk over the parts.
    void BuildBound()
    {
        for (const auto& part : doc.GetModel()->GetParts())
            part->Invalidate();
        doc.GetModel()->FlushDisplayLists();
        const double before = HeapBytes();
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
        glFinish();
        boundBytes = HeapBytes() - before;
        Frame(doc);
    }

    void BoundFrame()
    {
        Camera();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(bound);
        glFinish();
    }

    static std::vector<uint8_t> Pixels()
    {
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The bound must show what the frame shows: the drawn pixels of both and
    // how many differ.
    void CheckPicture()
    {
        Frame(doc);
        const std::vector<uint8_t> frame = Pixels();
        BoundFrame();
        const std::vector<uint8_t> one = Pixels();
        const std::vector<uint8_t>& background = frame; // corner pixel below
        const uint8_t* clear = background.data();
        for (size_t i = 0; i < frame.size(); i += 4)
        {
            const bool inFrame = std::memcmp(&frame[i], clear, 3) != 0;
            const bool inBound = std::memcmp(&one[i], clear, 3) != 0;
            framePixels += inFrame ? 1 : 0;
            boundPixels += inBound ? 1 : 0;
            differing += std::memcmp(&frame[i], &one[i], 3) != 0 ? 1 : 0;
        }
    }

    int groups;
    int columns;
    SMemoryServices services;
    CTolvaneDoc doc;
    std::unique_ptr<CFakeView> view;
    std::filesystem::path file;
    std::vector<uint8_t> bytes;
    GLuint bound = 0;
    double boundBytes = 0;
    double framePixels = 0;
    double boundPixels = 0;
    double differing = 0;
};

// Made once per size and never deleted: at exit the offscreen context may be
// gone before the documents' lists. Their files are removed all the same.
SFamilies& Families(int groups)
{
    struct SFiles
    {
        ~SFiles()
        {
            std::error_code ignored;
            for (const auto& [size, families] : made)
            {
                std::filesystem::remove(families->file, ignored);
                std::filesystem::remove(BenchFile(size, "plain.bin"), ignored);
            }
        }
        std::map<int, SFamilies*> made;
    };
    static SFiles files;
    SFamilies*& families = files.made[groups];
    if (!families)
        families = new SFamilies(groups);
    return *families;
}

void Counters(benchmark::State& state, const SFamilies& f)
{
    state.counters["parts"] = double(f.doc.GetModel()->GetPartCount());
    state.counters["file_bytes"] = double(f.bytes.size());
}

// A document opened from the saved file, with the holes placed and its lists
// freed in this context when it goes.
struct SOpened
{
    explicit SOpened(const SFamilies& f)
    {
        DeleteListsHere(doc);
        ok = doc.OnOpenDocument(f.file);
        if (doc.GetModel())
        {
            doc.GetModel()->BuildHoles();
            view = std::make_unique<CFakeView>(doc.GetModel(), &doc);
            view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        }
    }
    ~SOpened() { CloseHere(doc); }
    CTolvaneDoc doc;
    std::unique_ptr<CFakeView> view;
    bool ok = false;
};

void BM_SaveBesidePlainWrite(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    const std::filesystem::path saved = BenchFile(f.groups, "saved.mdl");
    const std::filesystem::path plain = BenchFile(f.groups, "plain.bin");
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

// Saving replaces the file safely: it writes a new file, makes it durable
// and renames it over the old. The same bytes written so, plainly.
void BM_SaveBesideDurableWrite(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    const std::filesystem::path saved = BenchFile(f.groups, "saved.mdl");
    const std::filesystem::path plain = BenchFile(f.groups, "plain.bin");
    const std::filesystem::path staged = BenchFile(f.groups, "plain.new");
    bool failed = false;
    TimeInTurns(
        state, "save", [&] { failed |= !f.doc.OnSaveDocument(saved); }, "durable_write",
        [&]
        {
            const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0)
                return;
            failed |= ::write(fd, f.bytes.data(), f.bytes.size()) != ssize_t(f.bytes.size());
            failed |= ::fsync(fd) != 0;
            ::close(fd);
            std::error_code ignored;
            std::filesystem::rename(staged, plain, ignored);
        });
    if (failed)
        state.SkipWithError("save or write failed");
    Counters(state, f);
    std::error_code ignored;
    std::filesystem::remove(saved, ignored);
    std::filesystem::remove(staged, ignored);
}

// The same bytes through the write that saving makes (a new file beside the
// target, flushed, renamed over it, the folder flushed): all that saving
// adds is the encoding. The saved bytes must be the file's.
void BM_SaveBesideAtomicWrite(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    const std::filesystem::path saved = BenchFile(f.groups, "saved.mdl");
    const std::filesystem::path plain = BenchFile(f.groups, "plain.bin");
    bool failed = false;
    TimeInTurns(
        state, "save", [&] { failed |= !f.doc.OnSaveDocument(saved); }, "atomic_write",
        [&] { WriteFileAtomically(plain, f.bytes); });
    if (failed)
        state.SkipWithError("save failed");
    else if (ReadWholeFile(saved) != f.bytes)
        state.SkipWithError("the saved bytes are not the file's");
    state.counters["goal_ratio"] = 1.5;
    Counters(state, f);
    std::error_code ignored;
    std::filesystem::remove(saved, ignored);
}

// The encoding alone: the document's bytes made in memory.
void BM_EncodeBesidePlainWrite(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    const std::filesystem::path plain = BenchFile(f.groups, "plain.bin");
    size_t encoded = 0;
    TimeInTurns(
        state, "encode", [&] { encoded += f.doc.StoreFile().size(); }, "write",
        [&]
        {
            std::ofstream out(plain, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
        });
    benchmark::DoNotOptimize(encoded);
    Counters(state, f);
}

// Reads the file plainly into memory the system hands out fresh, as a new
// buffer of this size is (the heap maps its own pages for it), and gives the
// pages back.
size_t ReadIntoFreshPages(const std::filesystem::path& path, size_t size)
{
    void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return 0;
    std::ifstream in(path, std::ios::binary);
    in.read(static_cast<char*>(block), std::streamsize(size));
    const size_t got = size_t(in.gcount());
    ::munmap(block, size);
    return got;
}

void BM_OpenBesidePlainRead(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    bool failed = false;
    size_t read = 0;
    // In turns: opening as the user waits for it (read, decoded, the holes
    // placed, a view on it), the plain read into a new buffer of fresh pages
    // (the bound: a buffer of a file's size is mapped anew) and into a buffer
    // kept warm, then closing on its own.
    double openMs = 0;
    double readMs = 0;
    double warmReadMs = 0;
    double closeMs = 0;
    std::vector<uint8_t> warm(f.bytes.size());
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        auto opened = std::make_unique<SOpened>(f);
        const auto openedAt = std::chrono::steady_clock::now();
        read += ReadIntoFreshPages(f.file, f.bytes.size());
        const auto readAt = std::chrono::steady_clock::now();
        {
            std::ifstream in(f.file, std::ios::binary);
            in.read(reinterpret_cast<char*>(warm.data()), std::streamsize(warm.size()));
            read += size_t(in.gcount());
        }
        const auto warmReadAt = std::chrono::steady_clock::now();
        failed |= !opened->ok;
        opened.reset();
        const auto closedAt = std::chrono::steady_clock::now();
        openMs += std::chrono::duration<double, std::milli>(openedAt - start).count();
        readMs += std::chrono::duration<double, std::milli>(readAt - openedAt).count();
        warmReadMs += std::chrono::duration<double, std::milli>(warmReadAt - readAt).count();
        closeMs += std::chrono::duration<double, std::milli>(closedAt - warmReadAt).count();
    }
    ReportInTurns(state, "open", openMs, "read", readMs);
    state.counters["goal_ratio"] = 10;
    const double n = double(state.iterations());
    state.counters["warm_read_ms"] = warmReadMs / n;
    state.counters["warm_ratio"] = warmReadMs > 0 ? openMs / warmReadMs : 0;
    state.counters["closing_ms"] = closeMs / n;
    state.counters["closing_ratio"] = readMs > 0 ? closeMs / readMs : 0;
    benchmark::DoNotOptimize(read);
    // Once more in its steps: reading and decoding, placing the holes,
    // closing; with the heap the open document holds per part.
    {
        const double before = HeapBytes();
        const auto start = std::chrono::steady_clock::now();
        CTolvaneDoc doc;
        DeleteListsHere(doc);
        failed |= !doc.OnOpenDocument(f.file);
        const auto decoded = std::chrono::steady_clock::now();
        if (doc.GetModel())
            doc.GetModel()->BuildHoles();
        const auto placed = std::chrono::steady_clock::now();
        const double held = HeapBytes() - before;
        CloseHere(doc);
        doc.OnCloseDocument();
        const auto closed = std::chrono::steady_clock::now();
        const auto ms = [](auto from, auto to)
        { return std::chrono::duration<double, std::milli>(to - from).count(); };
        state.counters["decode_ms"] = ms(start, decoded);
        state.counters["holes_ms"] = ms(decoded, placed);
        state.counters["close_ms"] = ms(placed, closed);
        state.counters["open_kb_per_part"] = held / double(f.doc.GetModel()->GetPartCount()) / 1024;
    }
    if (failed)
        state.SkipWithError("open failed");
    state.counters["fresh_page_us"] = FreshPageMicroseconds();
    Counters(state, f);
}

// The first frame of a document just opened (compiling every list) beside
// the warm frame that follows; opening and closing are outside both times.
void BM_FirstFrameBesideWarmFrame(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    double firstMs = 0;
    double warmMs = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto opened = std::make_unique<SOpened>(f);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        f.Frame(opened->doc, opened->view.get());
        const auto middle = std::chrono::steady_clock::now();
        f.Frame(opened->doc, opened->view.get());
        const auto end = std::chrono::steady_clock::now();
        firstMs += std::chrono::duration<double, std::milli>(middle - start).count();
        warmMs += std::chrono::duration<double, std::milli>(end - middle).count();
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = firstMs / n;
    state.counters["warm_ms"] = warmMs / n;
    state.counters["ratio"] = warmMs > 0 ? firstMs / warmMs : 0;
    Counters(state, f);
}

void BM_WarmFrameBesideOneList(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    f.Frame(f.doc);
    TimeInTurns(
        state, "warm", [&] { f.Frame(f.doc); }, "bound", [&] { f.BoundFrame(); });
    state.counters["frame_pixels"] = f.framePixels;
    state.counters["bound_pixels"] = f.boundPixels;
    state.counters["differing_pixels"] = f.differing;
    // The bound is only a bound when it draws the frame's picture.
    if (f.differing > f.framePixels / 100)
        state.SkipWithError("the one-list bound draws another picture");
    Counters(state, f);
}

// The heap an opened document holds after its first frame, per part, beside
// what the same triangles take in one list.
void BM_MemoryPerPart(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    double perPart = 0;
    // Once before measuring, so that what the allocator and the driver keep
    // from the first open (caches, the first shapes' buffers) is not counted
    // against the document, nor what they give back against it.
    {
        SOpened opened(f);
        f.Frame(opened.doc, opened.view.get());
    }
    for (auto _ : state)
    {
        const double before = HeapBytes();
        SOpened opened(f);
        f.Frame(opened.doc, opened.view.get());
        perPart = (HeapBytes() - before) / double(opened.doc.GetModel()->GetPartCount());
    }
    const double parts = double(f.doc.GetModel()->GetPartCount());
    state.counters["kb_per_part"] = perPart / 1024;
    state.counters["one_list_kb_per_part"] = f.boundBytes / parts / 1024;
    state.counters["goal_kb_per_part"] = 15;
    Counters(state, f);
}

// Twenty undo snapshots of the document, per part.
void BM_UndoMemoryPerPart(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    double perPart = 0;
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<CUndoModel>> steps;
        size_t held = 0;
        for (int i = 0; i < 20; ++i)
        {
            steps.push_back(std::make_unique<CUndoModel>(f.doc));
            held += steps.back()->GetHeldBytes();
        }
        perPart = double(held) / double(f.doc.GetModel()->GetPartCount());
    }
    state.counters["kb_per_part"] = perPart / 1024;
    state.counters["goal_kb_per_part"] = 5;
    Counters(state, f);
}

// Select All and Delete in an opened document whose first frame is drawn,
// as a user deletes: the undo step also holds the display lists its parts
// name. Beside it, in the same run, the same document opened, drawn and
// closed, which frees those lists as well.
void BM_DrawnSelectAllDeleteBesideClose(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    double deleteMs = 0;
    double closeMs = 0;
    bool failed = false;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto deleted = std::make_unique<SOpened>(f);
        auto closed = std::make_unique<SOpened>(f);
        failed |= !deleted->ok || !closed->ok;
        f.Frame(deleted->doc, deleted->view.get());
        f.Frame(closed->doc, closed->view.get());
        CModel* model = deleted->doc.GetModel();
        deleted->doc.AddView(deleted->view.get());
        model->SelectAll(deleted->view.get());
        failed |= deleted->doc.GetDisplayListRegistry().GetCount() == 0;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        model->DeleteSelected(deleted->view.get());
        // The step's packing, on another core, is counted too.
        (void)deleted->doc.GetUndoMemory();
        const auto middle = std::chrono::steady_clock::now();
        closed.reset();
        const auto end = std::chrono::steady_clock::now();

        state.PauseTiming();
        failed |= model->GetPartCount() != 0;
        deleted->doc.RemoveView(deleted->view.get());
        deleted.reset();
        state.ResumeTiming();
        deleteMs += std::chrono::duration<double, std::milli>(middle - start).count();
        closeMs += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    if (failed)
        state.SkipWithError("the document did not open, draw its lists, or lose every part");
    const double n = double(state.iterations());
    state.counters["delete_ms"] = deleteMs / n;
    state.counters["close_ms"] = closeMs / n;
    state.counters["ratio"] = closeMs > 0 ? deleteMs / closeMs : 0;
    Counters(state, f);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("groups")->Arg(200)->Arg(1000);
}

// The memory first, while the heap has not yet seen the other measures.
BENCHMARK(BM_MemoryPerPart)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoMemoryPerPart)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnSelectAllDeleteBesideClose)
    ->Apply(Sizes)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SaveBesidePlainWrite)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveBesideDurableWrite)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveBesideAtomicWrite)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeBesidePlainWrite)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenBesidePlainRead)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstFrameBesideWarmFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarmFrameBesideOneList)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- what a pass leaves out ----

// The selection pass as the view runs it: the pick region (centre, width
// and height in pixels) in front of the frame's projection.
GLint PickPass(SFamilies& f, double x, double y, double width, double height, std::vector<GLuint>& buffer)
{
    f.Camera();
    const GLint viewport[4] = {0, 0, kWidth, kHeight};
    double projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(x, y, width, height, const_cast<GLint*>(viewport));
    glMultMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);
    glSelectBuffer(GLsizei(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    CRenderState& state = f.view->m_state;
    state.m_viewFlags |= CRenderState::kPicking;
    f.doc.GetModel()->Draw(f.view.get());
    state.m_viewFlags &= ~CRenderState::kPicking;
    return glRenderMode(GL_RENDER);
}

// The window point of the middle plate's centre: a click there hits it.
void PlateInMiddle(SFamilies& f, double& x, double& y)
{
    const auto& parts = f.doc.GetModel()->GetParts();
    size_t n = 0;
    CPart* plate = nullptr;
    for (const auto& part : parts)
        if (part->GetCatalogueIndex() == kJoinedPlate && n++ <= size_t(f.groups / 2 + f.columns / 2))
            plate = part.get();
    x = kWidth / 2.0;
    y = kHeight / 2.0;
    if (!plate)
        return;
    f.Camera();
    double projection[16], modelView[16], z = 0;
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    const GLint viewport[4] = {0, 0, kWidth, kHeight};
    float m[16];
    plate->GetMatrix(m);
    gluProject(m[12], m[13], m[14], modelView, projection, viewport, &x, &y, &z);
}

// A selection pass over the region beside a warm frame of the same view.
void PickBesideWarmFrame(benchmark::State& state, const char* name, double x, double y, double width,
                         double height, size_t bufferWords, double goal)
{
    SFamilies& f = Families(int(state.range(0)));
    std::vector<GLuint> buffer(bufferWords);
    GLint hits = 0;
    f.Frame(f.doc);
    TimeInTurns(
        state, name, [&] { hits = PickPass(f, x, y, width, height, buffer); }, "frame",
        [&] { f.Frame(f.doc); });
    state.counters["hits"] = hits;
    state.counters["goal_ratio"] = goal;
    if (hits <= 0)
        state.SkipWithError("the pass hits nothing or overflows");
    Counters(state, f);
}

// A click: a region of a tenth of a pixel, as the view's.
void BM_ClickPickBesideWarmFrame(benchmark::State& state)
{
    double x = 0, y = 0;
    PlateInMiddle(Families(int(state.range(0))), x, y);
    PickBesideWarmFrame(state, "click", x, y, 0.1, 0.1, 100000, 0.05);
}

// A band over a tenth of the window: every part and hole in it records a hit.
void BM_BandPickBesideWarmFrame(benchmark::State& state)
{
    const double side = std::sqrt(0.1);
    PickBesideWarmFrame(state, "band", kWidth / 2.0, kHeight / 2.0, kWidth * side, kHeight * side,
                        size_t(1) << 22, 0.2);
}

// A frame zoomed onto one corner, showing about a tenth of the model,
// beside the whole model's warm frame.
void BM_CornerFrameBesideWholeFrame(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    const double zoom = std::sqrt(10.0);
    const double to = 1 - 1 / zoom;
    auto corner = [&]
    {
        f.Camera(zoom, -to, -to);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        f.doc.GetModel()->Draw(f.view.get());
        glFinish();
    };
    corner();
    f.Frame(f.doc);
    TimeInTurns(state, "corner", corner, "whole", [&] { f.Frame(f.doc); });
    state.counters["goal_ratio"] = 0.2;
    Counters(state, f);
}

// The whole model in view, leaving out nothing, beside the same frame drawn
// with no test of what is in view: what the tests cost.
void BM_WholeFrameBesideUntestedFrame(benchmark::State& state)
{
    SFamilies& f = Families(int(state.range(0)));
    f.Frame(f.doc);
    TimeInTurns(
        state, "tested", [&] { f.Frame(f.doc); }, "untested",
        [&]
        {
            SetCulling(false);
            f.Frame(f.doc);
            SetCulling(true);
        });
    state.counters["goal_ratio"] = 1.05;
    Counters(state, f);
}

BENCHMARK(BM_ClickPickBesideWarmFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandPickBesideWarmFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CornerFrameBesideWholeFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeFrameBesideUntestedFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        if ((*it)->GetCatalogueIndex() == kJoinedStrip)
            for (const auto& hole : (*it)->GetHoles())
                if (CPart* occupant = hole->GetOccupant();
                    occupant && occupant->GetCatalogueIndex() == kJoinedRod)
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
    SFamilies& f = Families(200);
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
    SFamilies& f = Families(200);
    SetGoing(f);
    CModel& model = *f.doc.GetModel();
    f.Frame(f.doc);
    TimeInTurns(
        state, "tick_frame",
        [&]
        {
            model.OnTimer(f.view.get());
            f.Frame(f.doc);
        },
        "frame", [&] { f.Frame(f.doc); });
    MotionCounters(state, f);
}
BENCHMARK(BM_TickAndFrameBesideWarmFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
