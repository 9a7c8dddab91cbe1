#pragma once

#include "framework/UnbendablePart.h"

// The rigid parts that sit on a rod or bolt through a bore along their z
// axis. Each is turned by a random whole degree about its axis whenever it
// is fitted onto one.
class CRodPart : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CRodPart)

public:
    CRodPart() = default;
    explicit CRodPart(CModel* model) : CUnbendablePart(model) {}
    ~CRodPart() override = default;

    void ApplyRandomSpin(CMatrixStack& stack) override;
    // The same turn for the families that do not derive from it.
    static void ApplyRandomTurn(CMatrixStack& stack);
};
