#pragma once

#include "framework/Undo.h"

#include <cstdint>
#include <memory>
#include <vector>

// One user action on the undo stack: its records and the name of the action
// (a string-table id: 256 "Moving", 257 "Adding" ...; 0 for the unnamed ones).
class CUndoBlock
{
public:
    explicit CUndoBlock(int32_t nameId) : m_nameId(nameId) {}
    CUndoBlock(const CUndoBlock&) = delete;
    CUndoBlock& operator=(const CUndoBlock&) = delete;

    void Add(std::unique_ptr<CUndo> record);
    // The newest record first, as the changes are taken back.
    void Undo();
    // The oldest record first.
    void Redo();

    int32_t GetNameId() const { return m_nameId; }
    const std::vector<std::unique_ptr<CUndo>>& GetItems() const { return m_items; }

private:
    std::vector<std::unique_ptr<CUndo>> m_items;
    int32_t m_nameId;
};
