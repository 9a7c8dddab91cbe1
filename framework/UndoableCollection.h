#pragma once

#include "platform/Object.h"

// The base of the model and of the bend and block collections. It is not a
// dynamic class of its own: it answers CObject's run-time class.
class CUndoableCollection : public CObject
{
protected:
    CUndoableCollection() = default;
};
