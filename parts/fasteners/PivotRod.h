#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/fasteners/Rod.h"

// A rod with conical points instead of rounded caps, at both ends or at the
// end at z = 0 only (the far end then flat).
class CPivotRod : public CRod
{
    TV_DECLARE_DYNAMIC(CPivotRod)

public:
    static constexpr double kPointLength = 0.125;

    CPivotRod() = default;
    explicit CPivotRod(CModel* model) : CRod(model) {}
    ~CPivotRod() override = default;

    // 1: both ends pointed; 0: the far end is flat.
    virtual int IsCappedAtBothEnds() { return 1; }

    double GetEndCapHeight() override { return kPointLength; }
    double GetShaftLength() override;
    int DrawRodBody(CRenderState& state, int ends, int segments) override;
    int DrawGeometry(CRenderState& state) override;
};

#define TV_DECLARE_PIVOT_ROD(name, oneEnd)                                                                   \
    TV_DECLARE_CATALOGUE_CLASS(                                                                              \
        name, CPivotRod, double GetLength() override;                                                        \
        int IsCappedAtBothEnds() override { return oneEnd ? 0 : 1; })

TV_DECLARE_PIVOT_ROD(C548, 0)
TV_DECLARE_PIVOT_ROD(C549, 0)
TV_DECLARE_PIVOT_ROD(C550, 1)

#undef TV_DECLARE_PIVOT_ROD

// Rod with squared end: threads as a pivot rod pointed at one end, drawn
// from its mesh.
class C555 : public CPivotRod
{
    TV_DECLARE_SERIAL(C555)

public:
    C555() = default;
    explicit C555(CModel* model);
    ~C555() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    int IsCappedAtBothEnds() override { return 0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
