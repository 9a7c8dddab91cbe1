#pragma once

#include "framework/Screw.h"

// A winding rod of square section with flat ends, from z = 0 to its length;
// it carries no nut. The motors build theirs on it with their own width and
// length.
class CChargeRod : public CScrew
{
    TV_DECLARE_DYNAMIC(CChargeRod)

public:
    CChargeRod() = default;
    explicit CChargeRod(CModel* model) : CScrew(model) {}
    ~CChargeRod() override = default;

    // The side of the square section.
    virtual double GetSectionWidth() { return 0.0; }

    int DrawGeometry(CRenderState& state) override;
    int AddNut(CView*, CModel*) override { return 0; }
    void OnUpdateAddNut(CCmdUI* ui) override;
};
