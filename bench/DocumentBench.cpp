// A document of 10,000 parts (each with two holes, spread over three blocks,
// with a few units): saving and opening it beside writing and reading the
// same number of bytes with plain file I/O in the same run, and one undo
// step (a whole-model snapshot) pushed and swapped back, with the memory that
// twenty such steps hold.

#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "framework/UnbendablePart.h"
#include "framework/View.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/UndoBlock.h"
#include "model/UndoModel.h"
#include "model/Unit.h"
#include "platform/FileIO.h"

#include "bench/BenchStrip.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// The set-up indexes parts directly: the units reach part 4019 (4 * 1000 + 19) and the selection
// part 693, so a count below 4020 would run past the end of the vector.
constexpr size_t kParts = 10000;

// A view that only keeps a selection, as a window would.
class CBenchView : public CView
{
public:
    // The view keeps a reference to the document and asks it for the model on each call, so it
    // holds no model pointer that could go stale. The document must outlive these calls.
    explicit CBenchView(CTolvaneDoc& doc) : m_doc(doc) {}
    CModel* GetModel() override { return m_doc.GetModel(); }
    CDocumentLink* GetDocument() override { return &m_doc; }
    CRenderState& GetRenderState() override { return m_state; }
    CUnit* GetCurrentUnit() override { return m_current; }
    void SetCurrentUnit(CUnit* unit) override { m_current = unit; }
    CUnit* GetTemporaryUnit() override { return m_temporary.get(); }
    // Takes ownership of the unit and deletes the temporary unit held before; the current unit and
    // the pivot hole are plain pointers that the view does not own.
    void SetTemporaryUnit(CUnit* unit) override { m_temporary.reset(unit); }
    void DeleteTemporaryUnit() override { m_temporary.reset(); }
    CHole* GetPivotHole() override { return m_pivot; }
    void SetPivotHole(CHole* hole) override { m_pivot = hole; }
    bool GetShiftDrag() override { return false; }
    void SetShiftDrag(bool) override {}
    uint32_t ReadPixelColour(int, int) override { return 0; }
    bool IsTrueColour() override { return true; }
    bool ProjectToWindow(const CTriplet&, double&, double&) override { return false; }
    bool HasMouseCapture() override { return false; }
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    bool MakeContextCurrent() override { return false; }
    int GetChosenPartKind() override { return -1; }
    bool IsMotionRunning() override { return false; }
    void Invalidate(bool) override {}

    CRenderState m_state;

private:
    CTolvaneDoc& m_doc;
    CUnit* m_current = nullptr;
    std::unique_ptr<CUnit> m_temporary;
    CHole* m_pivot = nullptr;
};

// The process id keeps benchmark runs going on at the same time from writing each other's files;
// within one run the name alone tells the files apart.
std::filesystem::path BenchFile(const char* name)
{
    return std::filesystem::temp_directory_path() /
           ("tolvane-bench-" + std::to_string(::getpid()) + "-" + name);
}

// The document of the benchmarks, built once.
struct SBenchDocument
{
    std::unique_ptr<CTolvaneDoc> doc;
    std::unique_ptr<CBenchView> view;
    std::filesystem::path file;
    size_t fileBytes = 0;

    SBenchDocument()
    {
        // Must come before the parts are made, since CreatePart(0, false) below asks for the strip
        // by its catalogue index.
        RegisterBenchStrip();
        doc = std::make_unique<CTolvaneDoc>();
        doc->OnNewDocument();
        CModel& model = *doc->GetModel();
        CBlock* blocks[3] = {model.GetFirstBlock(), model.GetBlocks()->FindOrCreate(u"Frame"),
                             model.GetBlocks()->FindOrCreate(u"Gears")};
        std::vector<CPart*> parts;
        for (size_t i = 0; i < kParts; ++i)
        {
            CPart* part = model.CreatePart(0, false).release();
            // The translation stands in elements 12 to 14, which lays the parts on a grid of 100
            // by 100: part 257 goes to x = 57, y = 2, the row coming from an integer division.
            float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, float(i % 100), float(i / 100), 0, 1};
            part->SetMatrix(matrix);
            // The blocks are dealt out in turn, so the first gets 3334 parts and the other two
            // 3333 each.
            part->SetBlock(blocks[i % 3]);
            part->AddToModel(&model);
            parts.push_back(part);
        }
        model.ClearRedrawList();
        for (int u = 0; u < 5; ++u)
        {
            CUnit* unit = model.NewUnit(u"Unit " + std::u16string(1, char16_t(u'A' + u)));
            // Each unit takes 20 neighbouring parts from a thousand of its own, so no part is
            // master of two units: unit B has parts 1000 to 1019, with 1000 as its pivot.
            for (size_t m = 0; m < 20; ++m)
                unit->AddMaster(parts[size_t(u) * 1000 + m]);
            unit->SetPivot(parts[size_t(u) * 1000]);
        }
        view = std::make_unique<CBenchView>(*doc);
        doc->AddView(view.get());
        // Selects 100 parts, every seventh from 0 to 693, so that the view has a selection as
        // well.
        for (size_t i = 0; i < 100; ++i)
            view->m_state.SetPartSelected(parts[i * 7], 1);
        file = BenchFile("document.mdl");
        // This file is the input of the open and read benchmarks and the source of the bytes the
        // write benchmarks use. If no file came of the save, file_size throws.
        doc->OnSaveDocument(file);
        fileBytes = std::filesystem::file_size(file);
    }
    ~SBenchDocument()
    {
        // The document was given a plain pointer to the view, so the view is taken out before
        // either of them goes.
        doc->RemoveView(view.get());
        doc.reset();
        // With an error code, remove reports a failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
};

SBenchDocument& Bench()
{
    // Built by the first benchmark that asks for it, before its timed loop. All benchmarks share
    // this one document, so undo steps pushed by one are still there for the next.
    static SBenchDocument document;
    return document;
}

// Takes the bytes of one iteration; the total is that times the iteration count.
void SetBytes(benchmark::State& state, size_t bytes)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["file_bytes"] = double(bytes);
}

void BM_SaveDocument(benchmark::State& state)
{
    SBenchDocument& bench = Bench();
    // A path of its own, so that the file the other benchmarks read is not overwritten.
    const std::filesystem::path path = BenchFile("save.mdl");
    for (auto _ : state)
        if (!bench.doc->OnSaveDocument(path))
            state.SkipWithError("save failed");
    SetBytes(state, bench.fileBytes);
    std::filesystem::remove(path);
}
// Wall time, because waiting for the disk uses hardly any processor time and would otherwise not
// show.
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// What saving costs without the document: the bytes through the same
// temporary-file-and-rename write, and through a plain stream.
void BM_WriteBytesAtomically(benchmark::State& state)
{
    SBenchDocument& bench = Bench();
    // Read before the loop, so only the writing is timed.
    const std::vector<uint8_t> bytes = ReadWholeFile(bench.file);
    const std::filesystem::path path = BenchFile("atomic.bin");
    for (auto _ : state)
        WriteFileAtomically(path, bytes);
    SetBytes(state, bytes.size());
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteBytesAtomically)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteBytesPlain(benchmark::State& state)
{
    SBenchDocument& bench = Bench();
    const std::vector<uint8_t> bytes = ReadWholeFile(bench.file);
    const std::filesystem::path path = BenchFile("plain.bin");
    for (auto _ : state)
    {
        // The stream is opened anew in each pass and closed by its destructor, so opening,
        // flushing and closing count in the time.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    SetBytes(state, bytes.size());
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteBytesPlain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenDocument(benchmark::State& state)
{
    SBenchDocument& bench = Bench();
    for (auto _ : state)
    {
        CTolvaneDoc doc;
        if (!doc.OnOpenDocument(bench.file))
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc.GetModel());
        // Only OnCloseDocument is left out of the time; constructing the document and running its
        // destructor at the end of the pass are counted.
        state.PauseTiming();
        doc.OnCloseDocument();
        state.ResumeTiming();
    }
    SetBytes(state, bench.fileBytes);
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadBytesPlain(benchmark::State& state)
{
    SBenchDocument& bench = Bench();
    // Allocated once outside the loop, so the passes measure reading and not the making of fresh
    // memory.
    std::vector<uint8_t> bytes(bench.fileBytes);
    for (auto _ : state)
    {
        std::ifstream in(bench.file, std::ios::binary);
        in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    SetBytes(state, bench.fileBytes);
}
BENCHMARK(BM_ReadBytesPlain)->Unit(benchmark::kMillisecond)->UseRealTime();

// One action's undo step: the whole model and the view's state written to a
// snapshot and filed on the stack.
void BM_PushUndoStep(benchmark::State& state)
{
    SBenchDocument& bench = Bench();
    for (auto _ : state)
        bench.doc->BeginUndoStep(256);
    const CUndoBlock* block = bench.doc->GetUndoStack().GetCurrentBlock();
    // Without a current block, or when its first item is not a whole-model snapshot, step is null:
    // snapshot_bytes is then 0 and no byte rate is given.
    const auto* step = block ? dynamic_cast<const CUndoModel*>(block->GetItems().front().get()) : nullptr;
    state.counters["snapshot_bytes"] = step ? double(step->GetSnapshotSize()) : 0.0;
    // The stack is full after the first twenty iterations: what it holds then.
    state.counters["steps"] = double(bench.doc->GetUndoStack().GetCount());
    state.counters["undo_memory_MB"] = double(bench.doc->GetUndoMemory()) / 1e6;
    // SetBytes also sets the file_bytes counter, which here holds the snapshot's size and not that
    // of a file.
    if (step)
        SetBytes(state, step->GetSnapshotSize());
}
BENCHMARK(BM_PushUndoStep)->Unit(benchmark::kMillisecond);

// Undo and Redo: each writes the current state and reads the stored one.
void BM_SwapUndoStep(benchmark::State& state)
{
    SBenchDocument& bench = Bench();
    // Gives the loop a step to undo even when this benchmark runs alone. Each pass then undoes and
    // redoes it, so the next pass finds the step ready to be undone again.
    bench.doc->BeginUndoStep(256);
    for (auto _ : state)
    {
        if (!bench.doc->Undo() || !bench.doc->Redo())
            state.SkipWithError("undo failed");
    }
    // Each pass makes two swaps, so 100 iterations count as 200 items; the swaps counter divides
    // the same number by the time to give swaps per second.
    state.SetItemsProcessed(int64_t(state.iterations()) * 2);
    state.counters["swaps"] = benchmark::Counter(double(state.iterations()) * 2, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SwapUndoStep)->Unit(benchmark::kMillisecond);

} // namespace
