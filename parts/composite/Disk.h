#pragma once

#include "framework/UnbendablePart.h"

// The flat round plate of a round composite: a regular polygon of n sides,
// one side centred on +x, whose upper rim is bevelled inwards by the
// thickness. It has no catalogue entry of its own.
class CDisk : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CDisk)

public:
    CDisk() = default;
    explicit CDisk(CModel* model) : CUnbendablePart(model) {}
    ~CDisk() override = default;

    virtual double GetDiscRadius() = 0;
    virtual int GetSegmentCount() = 0;

    int GetCatalogueIndex() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    double GetBoundingRadius() override { return 2 * GetDiscRadius(); }
    int MountOn(CPart* composite) override;
};
