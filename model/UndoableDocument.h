#pragma once

#include "framework/DocumentLink.h"
#include "model/UndoStack.h"
#include "platform/Object.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class CUndo;
class CUndoBlock;
class IDocumentHost;

// A document with its views, its path and modified flag, and its undo stack:
// what the model and its parts reach through CDocumentLink. It derives from
// CObject so that file archives can name it as their document.
class CUndoableDocument : public CObject, public CDocumentLink
{
public:
    // A view of the document and the serial number that names it in undo
    // snapshots (an address could be reused by a view opened later).
    struct SViewEntry
    {
        CView* view;
        uint32_t serial;
    };

    // Null: the window-less host.
    explicit CUndoableDocument(IDocumentHost* host = nullptr);
    ~CUndoableDocument() override;
    CUndoableDocument(const CUndoableDocument&) = delete;
    CUndoableDocument& operator=(const CUndoableDocument&) = delete;

    IDocumentHost& GetHost() const { return *m_host; }

    // ---- views ----
    // Registers a view (once); answers its serial number, never 0.
    uint32_t AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<SViewEntry>& GetViews() const { return m_views; }
    // 0 for a view that is not registered; null for a serial without a view.
    uint32_t GetViewSerial(const CView* view) const;
    CView* FindView(uint32_t serial) const;

    // ---- CDocumentLink ----
    void UpdateAllViews(CView* sender, int32_t hint, CObject* object) override;
    void SetModifiedFlag(bool modified = true) override;
    bool IsModified() const { return m_modified; }
    bool DropLastStep() override { return DropLastBlock(); }
    bool UndoLastStep() override { return Undo(); }
    uint32_t GetStepsBegun() const override { return m_stepsBegun; }

    const std::filesystem::path& GetPathName() const { return m_pathName; }
    void SetPathName(std::filesystem::path path) { m_pathName = std::move(path); }

    // ---- undo ----
    // Makes the block the current step (dropping the redo side and, when the
    // stack is full, the oldest step).
    void PushUndoBlock(std::unique_ptr<CUndoBlock> block);
    // Files a record in the current block; without one the record is dropped.
    void AddUndoRecord(std::unique_ptr<CUndo> record);
    // An action that recorded a step and then changed nothing removes it;
    // false when the newest block is not the current one.
    bool DropLastBlock();
    // Edit Undo and Edit Redo: the state swaps, the document counts as
    // modified and every view redraws. False when there was nothing to do or
    // the state could not be restored (reported; nothing changed then).
    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_undoStack.CanUndo(); }
    bool CanRedo() const { return m_undoStack.CanRedo(); }
    // The menu items' enabling: also off while a dialog holds a unit.
    bool IsUndoEnabled() const;
    bool IsRedoEnabled() const;
    const CUndoStack& GetUndoStack() const { return m_undoStack; }
    void ClearUndo();

    // ---- the model's placement ----
    // Where the parts stand against the named viewpoints and the views'
    // cameras: Reposition moves every part and turns the cameras with them,
    // and takes no step. Each step keeps the placement of its snapshot, so
    // that Undo and Redo turn the cameras back with the parts.
    struct SPlacement
    {
        // Original places to the current ones, and back.
        double forward[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        double back[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    };
    const SPlacement& GetPlacement() const { return m_placement; }
    // After every part was moved by toOrigin, the inverse of pivot.
    void NoteModelMoved(const float pivot[16], const float toOrigin[16]);
    // Puts the placement of a restored snapshot back; answers the matrix by
    // which the cameras follow the parts (false: they stay as they are).
    bool RestorePlacement(const SPlacement& placement, float follow[16]);

protected:
    // After undo blocks were deleted (the lists that only they held may go).
    virtual void OnUndoBlocksDeleted() {}

private:
    bool RunUndo(bool redo);

    IDocumentHost* m_host;
    CUndoStack m_undoStack;
    std::vector<SViewEntry> m_views;
    uint32_t m_nextViewSerial = 1;
    uint32_t m_stepsBegun = 0;
    bool m_modified = false;
    std::filesystem::path m_pathName;
    SPlacement m_placement;
};
