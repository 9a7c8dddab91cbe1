#pragma once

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

class C548 : public CPivotRod
{
    TV_DECLARE_SERIAL(C548)

public:
    C548() = default;
    explicit C548(CModel* model);
    ~C548() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    int IsCappedAtBothEnds() override { return 1; }
};

class C549 : public CPivotRod
{
    TV_DECLARE_SERIAL(C549)

public:
    C549() = default;
    explicit C549(CModel* model);
    ~C549() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    int IsCappedAtBothEnds() override { return 1; }
};

class C550 : public CPivotRod
{
    TV_DECLARE_SERIAL(C550)

public:
    C550() = default;
    explicit C550(CModel* model);
    ~C550() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    int IsCappedAtBothEnds() override { return 0; }
};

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
