#pragma once

#include "framework/DisplayListRegistry.h"
#include "framework/Undo.h"
#include "model/UndoableDocument.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <vector>

class CArchive;
class CBlock;
class CHole;
class CModel;
class CPart;
class CTolvaneDoc;
class CUnit;
class CView;

// An undo step that holds a whole snapshot of the document's model and of its
// views' selection state, taken before the change. Undo and Redo both swap the
// snapshot with the current state.
//
// Snapshot: the model (memory form), the number of views, then per view its
// serial number and its view state record.
class CUndoModel : public CUndo
{
public:
    // Takes the snapshot now.
    explicit CUndoModel(CTolvaneDoc& document);
    ~CUndoModel() override;

    void Undo() override { SwapSnapshot(); }
    void Redo() override { SwapSnapshot(); }
    // Stores the current state and restores the snapshot; when the snapshot
    // cannot be restored, the state stays as it was and this throws.
    void SwapSnapshot();

    // The bytes the snapshot is kept in (packed).
    size_t GetSnapshotSize() const { return Packed().size(); }
    // What the step keeps in memory.
    size_t GetHeldBytes() const;
    // The registered display lists that the snapshot's parts name.
    const std::vector<CDisplayListRegistry::SHeld>& GetHeldLists() const { return m_held; }

    // ---- the view state record ----
    // What a view keeps of the model, read back from a record.
    struct SViewState
    {
        std::vector<CBlock*> hiddenBlocks;
        std::vector<CPart*> hidden;
        std::vector<CPart*> transparent;
        std::vector<CPart*> selected;
        uint32_t viewFlags = 0;
        CUnit* currentUnit = nullptr;
        std::unique_ptr<CUnit> temporaryUnit;
        CHole* pivotHole = nullptr;
    };
    // Hidden blocks, hidden, transparent and selected parts, view flags,
    // current unit, temporary unit (in full) and pivot hole. Only what the
    // model still holds is written: a stale pointer in a view's state is
    // left out, never followed.
    static void StoreViewState(CArchive& ar, CView& view, const CModel& model);
    // With keep false the record is only passed over (its view has closed);
    // the objects that only it made stay with the archive.
    static SViewState LoadViewState(CArchive& ar, bool keep);
    // Replaces the view's sets, flags, units and pivot hole.
    static void ApplyViewState(CView& view, SViewState state);
    // Forgets everything the view holds of a model that is going away.
    static void ClearViewState(CView& view);

    // ---- the packed form ----
    // The length in eight bytes, then for each eight bytes a mask of the
    // non-zero ones followed by those bytes, in order.
    static std::vector<uint8_t> PackSnapshot(std::span<const uint8_t> bytes);
    // Throws an archive error when the bytes are not a packed snapshot.
    static std::vector<uint8_t> UnpackSnapshot(const std::vector<uint8_t>& packed);

private:
    // The model and views written, with the size they were written in, and
    // their packing: on another core where there is one, so that the change
    // the step is taken for goes on meanwhile.
    struct SSnapshot
    {
        std::future<std::vector<uint8_t>> packed;
        size_t size = 0;
        std::vector<uint32_t> lists;
    };
    static SSnapshot TakeSnapshot(CTolvaneDoc& document, size_t sizeHint);
    // Reads the whole snapshot before anything changes; throws, leaving the
    // document as it was, when it cannot.
    static void RestoreSnapshot(CTolvaneDoc& document, const std::vector<uint8_t>& bytes, uint64_t takenAt);

    // The packed snapshot, once its packing is done.
    const std::vector<uint8_t>& Packed() const;

    CTolvaneDoc& m_document;
    mutable std::future<std::vector<uint8_t>> m_packing;
    mutable std::vector<uint8_t> m_snapshot;
    // Where the parts of the snapshot stand against the viewpoints.
    CUndoableDocument::SPlacement m_placement;
    std::vector<CDisplayListRegistry::SHeld> m_held;
    // The registry's clock when the snapshot was taken.
    uint64_t m_takenAt = 0;
};
