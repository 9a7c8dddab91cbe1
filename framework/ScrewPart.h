#pragma once

#include "framework/Screw.h"

// A screw that also has holes of its own: moving, offsetting and pivoting act
// as a plain part's for its own holes and as a screw's for the holes it passes.
class CScrewPart : public CScrew
{
    TV_DECLARE_DYNAMIC(CScrewPart)

public:
    CScrewPart() = default;
    explicit CScrewPart(CModel* model) : CScrew(model) {}
    ~CScrewPart() override = default;

    int IsScrewPart() override { return 1; }
    // Its own occupied holes, and one more while it passes any hole.
    int GetFixingCount() override;
    int GetPivotHole(CHole*& out) override;
    int Translate(CView* view, int axis, float distance, CHole* hole, CPart* screw) override;
    void OffsetIntoHole(CMatrixStack& stack, CHole* hole, int direction) override;
    int PivotOn(CView* view, CPart* part) override;

    int IsOwnHole(const CHole* hole) const;
};
