#pragma once

#include "framework/UndoableObject.h"

// A level of the object tree with no state of its own: the common base of the
// selectable objects and of blocks.
class CObjectWithProps : public CUndoableObject
{
    TV_DECLARE_DYNAMIC(CObjectWithProps)

protected:
    CObjectWithProps() = default;
};
