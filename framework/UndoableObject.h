#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <vector>

// The base of every object of the model. Snapshots of its state go through
// the archive (the undo steps): the objects own containers and refer to each
// other, so no raw copy of their bytes could stand for their state.
class CUndoableObject : public CObject
{
    TV_DECLARE_DYNAMIC(CUndoableObject)

public:
    // Frees what the object caches for drawing; parts free their display lists.
    virtual void Invalidate() {}

protected:
    CUndoableObject() = default;
};
