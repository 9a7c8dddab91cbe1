#pragma once

#include "platform/Object.h"

#include <memory>

// An undo record. The undo stack undoes and redoes it; a record may hold one
// object that it deletes with itself.
class CUndo : public CObject
{
public:
    CUndo() = default;
    ~CUndo() override = default;
    CUndo(const CUndo&) = delete;
    CUndo& operator=(const CUndo&) = delete;

    virtual void Undo() = 0;
    virtual void Redo() = 0;

protected:
    std::unique_ptr<CObject> m_heldObject;
};
