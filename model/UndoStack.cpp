/*
 * Keeps the steps in a deque with the newest at the front, split by one index: blocks before it
 * can be redone, the block at it and those behind it can be undone. Undo moves the index toward
 * the back, Redo toward the front, and Push resets it to the front. kNone acts as the position
 * just past the oldest block.
 */
#include "model/UndoStack.h"

#include "model/UndoBlock.h"

CUndoStack::CUndoStack() = default;

CUndoStack::~CUndoStack() = default;

size_t CUndoStack::Push(std::unique_ptr<CUndoBlock> block)
{
    if (!block)
        return 0;
    size_t dropped = 0;
    // With nothing left to undo, every block is on the redo side.
    const size_t redoSide = m_current == kNone ? m_blocks.size() : m_current;
    for (size_t i = 0; i < redoSide; ++i, ++dropped)
        m_blocks.pop_front();
    while (m_blocks.size() >= kCapacity)
    {
        m_blocks.pop_back();
        ++dropped;
    }
    m_blocks.push_front(std::move(block));
    m_current = 0;
    return dropped;
}

bool CUndoStack::Undo()
{
    if (m_current == kNone)
        return false;
    m_blocks[m_current]->Undo();
    m_current = m_current + 1 < m_blocks.size() ? m_current + 1 : kNone;
    return true;
}

bool CUndoStack::Redo()
{
    if (!CanRedo())
        return false;
    // With three blocks all undone, m_current is kNone and next is 2, the oldest; from m_current
    // 2, next is 1.
    const size_t next = m_current == kNone ? m_blocks.size() - 1 : m_current - 1;
    m_blocks[next]->Redo();
    m_current = next;
    return true;
}

CUndoBlock* CUndoStack::GetCurrentBlock() const
{
    return m_current == kNone ? nullptr : m_blocks[m_current].get();
}

std::unique_ptr<CUndoBlock> CUndoStack::DropLastBlock()
{
    if (m_current != 0 || m_blocks.empty())
        return nullptr;
    std::unique_ptr<CUndoBlock> block = std::move(m_blocks.front());
    m_blocks.pop_front();
    m_current = m_blocks.empty() ? kNone : 0;
    return block;
}

void CUndoStack::Clear()
{
    m_blocks.clear();
    m_current = kNone;
}
