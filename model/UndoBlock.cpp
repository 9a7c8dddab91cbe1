/*
 * Owns one action's records and runs them in either direction.
 */
#include "model/UndoBlock.h"

void CUndoBlock::Add(std::unique_ptr<CUndo> record)
{
    // Nulls are dropped because Undo and Redo dereference unchecked.
    if (record)
        m_items.push_back(std::move(record));
}

void CUndoBlock::Undo()
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        (*it)->Undo();
}

void CUndoBlock::Redo()
{
    for (auto& item : m_items)
        item->Redo();
}
