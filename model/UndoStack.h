#pragma once

#include <cstddef>
#include <deque>
#include <memory>

class CUndoBlock;

// The undo steps of a document, newest first, and the position of the step
// that Undo takes back next. Steps undone stay until the next push drops them.
class CUndoStack
{
public:
    static constexpr size_t kCapacity = 20;

    CUndoStack();
    ~CUndoStack();
    CUndoStack(const CUndoStack&) = delete;
    CUndoStack& operator=(const CUndoStack&) = delete;

    // Drops every step that was undone and not redone, then the oldest when
    // the stack is full, and makes the block the current step. Answers how
    // many blocks were dropped.
    size_t Push(std::unique_ptr<CUndoBlock> block);
    // Takes the current step back; the position moves one step older only
    // when that succeeded. False when there is nothing to undo.
    bool Undo();
    // Does the next newer step again (the oldest after everything was undone).
    bool Redo();
    bool CanUndo() const { return m_current != kNone; }
    bool CanRedo() const { return !m_blocks.empty() && m_current != 0; }
    // The block that Undo would take back; null when none.
    CUndoBlock* GetCurrentBlock() const;
    // Removes the newest block without undoing it; only while it is the
    // current one (right after a push). Null otherwise.
    std::unique_ptr<CUndoBlock> DropLastBlock();
    void Clear();

    size_t GetCount() const { return m_blocks.size(); }
    // Newest first.
    const std::deque<std::unique_ptr<CUndoBlock>>& GetBlocks() const { return m_blocks; }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::deque<std::unique_ptr<CUndoBlock>> m_blocks;
    // Index into m_blocks (0 is the newest), or kNone.
    size_t m_current = kNone;
};
