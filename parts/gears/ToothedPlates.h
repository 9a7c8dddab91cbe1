#pragma once

#include "framework/BendablePart.h"
#include "framework/UnbendablePart.h"

// Flat toothed parts that are no gears: they mesh with nothing by themselves.

// The rack segment: a plate whose top edge carries 28 teeth on a quarter
// circle about (0, -1).
class C129 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C129)

public:
    C129() = default;
    explicit C129(CModel* model);
    ~C129() override = default;

    virtual int GetGearTeeth() { return 28; }
    virtual double GetTipRadius();
    virtual double GetRootRadius();

    int GetCatalogueIndex() override { return 491; }
    double GetThickness() override { return 0.036; }
    int IsFlatShaded() override { return 1; }
    int ApplySideMaterial(CRenderState& state) override;
    double GetBoundingRadius() override { return 2.5; }
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
};

// The large toothed quadrant: a quarter ring toothed on both edges, with a
// lug at one end and a notch at the other, so that four join into a ring.
class C167a : public CBendablePart
{
    TV_DECLARE_SERIAL(C167a)

public:
    C167a() = default;
    explicit C167a(CModel* model);
    ~C167a() override = default;

    virtual double GetOuterTipRadius();
    virtual double GetOuterRootRadius();
    virtual double GetInnerTipRadius();
    virtual double GetInnerRootRadius();
    virtual int GetOuterTeeth() { return 42; }
    virtual int GetInnerTeeth() { return 27; }

    int GetCatalogueIndex() override { return 595; }
    double GetRadius() override { return 4.5; }
    double GetThickness() override { return 0.064; }
    int GetHoleCount() override { return 14; }
    int IsFlatShaded() override { return 1; }
    double GetWeight() override { return 25.0; }
    int ApplySideMaterial(CRenderState& state) override;
    // Its frame is that of its middle hole.
    CHole* GetReferenceHole() override;
    double GetBoundingRadius() override { return 7.5; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
};
