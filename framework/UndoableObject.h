#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <vector>

// The base of every object of the model. The raw state operations copy the
// object's bytes as its most derived run-time class records their size; they
// are only meaningful between states of one and the same object.
class CUndoableObject : public CObject
{
    TV_DECLARE_DYNAMIC(CUndoableObject)

public:
    virtual void SwapState(std::vector<uint8_t>& buffer);
    virtual void SaveState(std::vector<uint8_t>& buffer) const;
    virtual void RestoreState(const std::vector<uint8_t>& buffer);
    // Frees what the object caches for drawing; parts free their display lists.
    virtual void Invalidate() {}

protected:
    CUndoableObject() = default;

private:
    size_t StateSize() const;
};
