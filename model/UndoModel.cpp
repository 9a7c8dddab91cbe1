#include "model/UndoModel.h"

#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Block.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"
#include "platform/Beside.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace
{

// The objects of a view's set that keep says the model still holds. Each is
// read to be asked, in the set's order (nearly their order in memory, but
// far apart): they are fetched a few ahead (a fetch of a stale one reads
// nothing).
template <class T, class Keep> std::vector<const T*> Filtered(const CAddressSet<T>& set, Keep keep)
{
    constexpr size_t kAhead = 8;
    std::vector<const T*> kept;
    kept.reserve(set.size());
    auto ahead = set.begin();
    for (size_t i = 0; i < kAhead && ahead != set.end(); ++i)
        __builtin_prefetch(*ahead++);
    for (const T* object : set)
    {
        if (ahead != set.end())
            __builtin_prefetch(*ahead++);
        if (keep(object))
            kept.push_back(object);
    }
    return kept;
}

// Most of a snapshot's bytes are zero (ids, counts, flags and coordinates in
// small numbers): it is kept as its length, then for each eight bytes a mask
// of the non-zero ones followed by those bytes. A model of thousands of parts
// makes megabytes. The packed size is counted first, so that the bytes are
// packed straight into the vector that keeps them: a block for the most they
// could take, first touched and then copied out, cost more than the packing.

constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr uint64_t kOnes = 0x0101010101010101ull;

// A one in the low bit of each byte of the word that is not zero.
inline uint64_t NonZeroBytes(uint64_t word)
{
    return ((((word & kLow7) + kLow7) | word) >> 7) & kOnes;
}

inline uint64_t LoadWord(const uint8_t* p)
{
    uint64_t word = 0;
    std::memcpy(&word, p, 8);
    return word;
}

// The mask of a group and the bytes kept, byte by byte, writing only what is
// kept: where the processor cannot shuffle, at the end of the vector, and for
// a last group of fewer than eight.
inline uint8_t* PackGroupExactly(const uint8_t* in, size_t count, uint8_t* out)
{
    uint8_t* mask = out++;
    *mask = 0;
    for (size_t i = 0; i < count; ++i)
        if (in[i] != 0)
        {
            *mask |= uint8_t(1u << i);
            *out++ = in[i];
        }
    return out;
}

size_t CountNonZero(const uint8_t* in, size_t whole)
{
    size_t count = 0;
    for (size_t group = 0; group < whole; group += 8)
        count += size_t(std::popcount(NonZeroBytes(LoadWord(in + group))));
    return count;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Where the processor can shuffle bytes, the kept bytes of a group are moved
// together at once: the mask picks their order from a table.
struct SCompactTable
{
    uint64_t order[256];
    constexpr SCompactTable() : order{}
    {
        for (unsigned mask = 0; mask < 256; ++mask)
        {
            uint64_t value = 0;
            unsigned kept = 0;
            for (unsigned i = 0; i < 8; ++i)
                if (mask & (1u << i))
                    value |= uint64_t(i) << (8 * kept++);
            // The places past the kept bytes take zeros.
            for (; kept < 8; ++kept)
                value |= uint64_t(0x80) << (8 * kept);
            order[mask] = value;
        }
    }
};
constexpr SCompactTable kCompact;

__attribute__((target("sse2,ssse3,popcnt"))) size_t CountNonZeroShuffling(const uint8_t* in, size_t whole)
{
    const __m128i zero = _mm_setzero_si128();
    size_t count = 0;
    size_t group = 0;
    for (; group + 16 <= whole; group += 16)
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + group));
        const unsigned zeros = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
        count += size_t(16 - __builtin_popcount(zeros));
    }
    return count + CountNonZero(in + group, whole - group);
}

__attribute__((target("sse2,ssse3,popcnt"))) size_t
PackGroupsShuffling(const uint8_t* in, size_t group, size_t whole, uint8_t*& out, const uint8_t* end)
{
    const __m128i zero = _mm_setzero_si128();
    uint8_t* at = out;
    for (; group < whole && end - at >= 9; group += 8)
    {
        const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + group));
        const unsigned mask = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))) & 0xFF;
        *at = uint8_t(mask);
        const __m128i order = _mm_cvtsi64_si128(int64_t(kCompact.order[mask]));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at + 1), _mm_shuffle_epi8(v, order));
        at += 1 + unsigned(__builtin_popcount(mask));
    }
    out = at;
    return group;
}

bool CanShuffle()
{
    static const bool can = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
    return can;
}
#endif

std::future<std::vector<uint8_t>> Pack(CArchive::SWritten written)
{
    return RunBeside(
        [bytes = std::move(written)]() mutable
        {
            std::vector<uint8_t> packed = CUndoModel::PackSnapshot(bytes.Bytes());
            // Back warm for the next snapshot: a fresh block of a few
            // megabytes costs a page fault for every page.
            CArchive::ReuseBlock(std::move(bytes));
            return packed;
        });
}

} // namespace

std::vector<uint8_t> CUndoModel::PackSnapshot(std::span<const uint8_t> bytes)
{
    const size_t size = bytes.size();
    const uint8_t* in = bytes.data();
    const size_t whole = size - size % 8;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    const bool shuffle = CanShuffle();
    const size_t kept = shuffle ? CountNonZeroShuffling(in, whole) : CountNonZero(in, whole);
#else
    const size_t kept = CountNonZero(in, whole);
#endif
    size_t packedSize = 8 + whole / 8 + kept;
    if (whole < size)
        packedSize += 1 + size_t(std::count_if(in + whole, in + size, [](uint8_t b) { return b != 0; }));
    // Twenty of these stay in memory: exactly as large as they are.
    std::vector<uint8_t> packed(packedSize);
    uint8_t* out = packed.data();
    const uint8_t* const end = out + packed.size();
    for (int i = 0; i < 8; ++i)
        *out++ = uint8_t(uint64_t(size) >> (8 * i));
    size_t group = 0;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (shuffle)
        group = PackGroupsShuffling(in, group, whole, out, end);
#endif
    for (; group < size; group += 8)
        out = PackGroupExactly(in + group, std::min<size_t>(8, size - group), out);
    if (out != end)
        throw std::logic_error("an undo snapshot packed to another size than counted");
    return packed;
}

std::vector<uint8_t> CUndoModel::UnpackSnapshot(const std::vector<uint8_t>& packed)
{
    auto broken = [] { return CArchiveException(CArchiveException::endOfFile, "A damaged undo snapshot"); };
    if (packed.size() < 8)
        throw broken();
    uint64_t size = 0;
    for (int i = 0; i < 8; ++i)
        size |= uint64_t(packed[size_t(i)]) << (8 * i);
    // Every eight bytes take a mask byte at least.
    if (size / 8 > packed.size())
        throw broken();
    std::vector<uint8_t> bytes(size_t(size), 0);
    const uint8_t* in = packed.data() + 8;
    const uint8_t* const last = packed.data() + packed.size();
    for (size_t group = 0; group < bytes.size(); group += 8)
    {
        if (in == last)
            throw broken();
        const uint8_t mask = *in++;
        const size_t end = std::min(bytes.size(), group + 8);
        for (size_t i = group; i < end; ++i)
            if (mask & (1u << (i - group)))
            {
                if (in == last)
                    throw broken();
                bytes[i] = *in++;
            }
    }
    if (in != last)
        throw broken();
    return bytes;
}

CUndoModel::CUndoModel(CTolvaneDoc& document) : m_document(document)
{
    CDisplayListRegistry& lists = document.GetDisplayListRegistry();
    m_takenAt = lists.Now();
    SSnapshot snapshot = TakeSnapshot(document, document.m_lastSnapshotSize);
    document.m_lastSnapshotSize = snapshot.size;
    m_packing = std::move(snapshot.packed);
    m_held = lists.Hold(snapshot.lists);
    m_placement = document.GetPlacement();
}

CUndoModel::~CUndoModel()
{
    m_document.GetDisplayListRegistry().Release(m_held);
}

const std::vector<uint8_t>& CUndoModel::Packed() const
{
    if (m_packing.valid())
    {
        try
        {
            m_snapshot = m_packing.get();
        }
        catch (const std::exception&)
        {
            // Out of memory while packing: the step stays, empty, and its
            // Undo reports a damaged snapshot instead of acting.
            m_snapshot.clear();
        }
    }
    return m_snapshot;
}

size_t CUndoModel::GetHeldBytes() const
{
    return sizeof(*this) + Packed().capacity() + m_held.capacity() * sizeof(CDisplayListRegistry::SHeld);
}

void CUndoModel::SwapSnapshot()
{
    CDisplayListRegistry& lists = m_document.GetDisplayListRegistry();
    const uint64_t now = lists.Now();
    SSnapshot current = TakeSnapshot(m_document, m_document.m_lastSnapshotSize);
    RestoreSnapshot(m_document, UnpackSnapshot(Packed()), m_takenAt);
    // Held before the old ones are let go, so that a list both name never
    // looks unused in between.
    std::vector<CDisplayListRegistry::SHeld> held = lists.Hold(current.lists);
    lists.Release(m_held);
    m_held = std::move(held);
    m_packing = std::move(current.packed);
    m_snapshot = {};
    m_takenAt = now;
    m_document.FreeUnusedLists();
    // The parts are back where they stood when the snapshot was taken: a
    // Reposition since then (it takes no step) is taken back from the
    // viewpoints and the views' cameras too, so that they look at the same
    // parts as before.
    const CUndoableDocument::SPlacement placement = m_document.GetPlacement();
    CModel::CMoveHint hint;
    if (m_document.RestorePlacement(m_placement, hint.m_matrix))
    {
        m_document.TransformViewPoints(hint.m_matrix);
        m_document.UpdateAllViews(nullptr, CModel::kHintModelMoved, &hint);
    }
    m_placement = placement;
}

CUndoModel::SSnapshot CUndoModel::TakeSnapshot(CTolvaneDoc& document, size_t sizeHint)
{
    CModel* model = document.GetModel();
    if (!model)
        throw std::logic_error("an undo snapshot of a document without a model");
    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    // About the size of the last one: the buffer then grows once at most.
    if (sizeHint != 0)
        ar.ReserveBytes(sizeHint + sizeHint / 16 + 4096);
    SSnapshot snapshot;
    {
        // The lists the written parts name are held (only registered ones
        // are; with none, no screen context yet, there is nothing to gather).
        std::optional<CPart::CListsNamed> gather;
        if (document.GetDisplayListRegistry().GetCount() != 0)
            gather.emplace(ar, snapshot.lists);
        ar.WriteObject(model);
        const auto& views = document.GetViews();
        ar << int32_t(views.size());
        for (const auto& entry : views)
        {
            ar << int32_t(entry.serial);
            StoreViewState(ar, *entry.view, *model);
        }
    }
    snapshot.size = ar.Bytes().size();
    snapshot.packed = Pack(ar.ReleaseBytes());
    return snapshot;
}

void CUndoModel::RestoreSnapshot(CTolvaneDoc& document, const std::vector<uint8_t>& bytes, uint64_t takenAt)
{
    CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
    std::unique_ptr<CModel> model;
    std::vector<std::pair<CView*, SViewState>> states;
    {
        CDisplayListRegistry::CRestoreScope scope(&document.GetDisplayListRegistry(), takenAt);
        model.reset(ar.ReadOwnedAs<CModel>());
        if (!model)
            ar.Fail(CArchiveException::badIndex, "An undo snapshot without a model");
        int32_t viewCount = 0;
        ar >> viewCount;
        for (int32_t i = 0; i < viewCount; ++i)
        {
            int32_t serial = 0;
            ar >> serial;
            // A view closed since the snapshot: its record is passed over.
            CView* view = document.FindView(uint32_t(serial));
            SViewState state = LoadViewState(ar, view != nullptr);
            if (view)
                states.emplace_back(view, std::move(state));
        }
        ar.EndLoading();
    }

    // Everything is read: from here on nothing fails. The views let go of the
    // old model first; views opened after the snapshot keep nothing of it.
    const auto views = document.GetViews();
    for (const auto& entry : views)
        ClearViewState(*entry.view);
    std::unique_ptr<CModel> old = document.SetModel(std::move(model));
    old.reset();
    for (auto& [view, state] : states)
        ApplyViewState(*view, std::move(state));
    for (const auto& entry : views)
        document.GetHost().OnViewStateRestored(entry.view);
    g_modelBarDirty = true;
    g_partsBarDirty = true;
    g_motionBarDirty = true;
}

// ---- view state record ----

void CUndoModel::StoreViewState(CArchive& ar, CView& view, const CModel& model)
{
    const CRenderState& state = view.GetRenderState();
    auto validPart = [&model](const CPart* part) { return model.IsValidPart(part); };
    WriteObjects(
        ar, Filtered(state.m_hiddenBlocks, [&model](const CBlock* block) { return model.HasBlock(block); }));
    WriteObjects(ar, Filtered(state.m_hidden, validPart));
    WriteObjects(ar, Filtered(state.m_transparent, validPart));
    WriteObjects(ar, Filtered(state.m_selected, validPart));
    ar << state.m_viewFlags;

    // Units and the pivot hole are written only while the model still holds
    // what they name; the view may keep a pointer to something deleted.
    CUnit* ownTemporary = view.GetTemporaryUnit();
    CUnit* temporary = ownTemporary && ownTemporary->RefersOnlyTo(validPart) ? ownTemporary : nullptr;
    CUnit* current = view.GetCurrentUnit();
    if (current == ownTemporary)
        current = temporary;
    else if (current && !(model.GetUnits() && model.GetUnits()->Contains(current)))
        current = nullptr;
    ar.WriteObject(current);
    ar.WriteObject(temporary);
    CHole* pivot = view.GetPivotHole();
    if (pivot && !model.IsRegisteredObject(pivot))
        pivot = nullptr;
    ar.WriteObject(pivot);
}

CUndoModel::SViewState CUndoModel::LoadViewState(CArchive& ar, bool keep)
{
    SViewState state;
    ReadObjectRefs(ar, state.hiddenBlocks);
    ReadObjectRefs(ar, state.hidden);
    ReadObjectRefs(ar, state.transparent);
    ReadObjectRefs(ar, state.selected);
    ar >> state.viewFlags;
    state.currentUnit = ar.ReadObjectAs<CUnit>();
    if (keep)
        state.temporaryUnit.reset(ar.ReadOwnedAs<CUnit>());
    else
        ar.SkipObject(CUnit::GetThisClass());
    state.pivotHole = ar.ReadObjectAs<CHole>();
    if (!keep)
        return {};
    return state;
}

void CUndoModel::ApplyViewState(CView& view, SViewState state)
{
    CRenderState& render = view.GetRenderState();
    render.m_hiddenBlocks = CRenderState::CBlockSet(state.hiddenBlocks.begin(), state.hiddenBlocks.end());
    render.m_hidden = CRenderState::CPartSet(state.hidden.begin(), state.hidden.end());
    render.m_transparent = CRenderState::CPartSet(state.transparent.begin(), state.transparent.end());
    render.m_selected = CRenderState::CPartSet(state.selected.begin(), state.selected.end());
    render.m_viewFlags = state.viewFlags;
    view.SetTemporaryUnit(state.temporaryUnit.release());
    view.SetCurrentUnit(state.currentUnit);
    view.SetPivotHole(state.pivotHole);
}

void CUndoModel::ClearViewState(CView& view)
{
    view.SetCurrentUnit(nullptr);
    view.DeleteTemporaryUnit();
    view.SetPivotHole(nullptr);
    CRenderState& render = view.GetRenderState();
    render.m_hiddenBlocks.clear();
    render.m_hidden.clear();
    render.m_transparent.clear();
    render.m_selected.clear();
}
