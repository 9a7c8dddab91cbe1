#pragma once

#include "framework/BendablePart.h"

// A flat ring toothed on both edges: the outer teeth mesh with gears outside
// it, the inner teeth with gears (or a smaller ring) inside it, and sixteen
// holes and slots between them bolt it to other parts. It answers the
// meshing itself; a gear asked about a ring hands the question over.
class CGearRing : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CGearRing)

public:
    CGearRing() = default;
    explicit CGearRing(CModel* model) : CBendablePart(model) {}
    ~CGearRing() override = default;

    virtual double GetOuterTipRadius();
    virtual double GetOuterRootRadius();
    // The inner toothing's larger radius, where its teeth are rooted.
    virtual double GetInnerTipRadius();
    // The smaller radius, reached by the points of the inner teeth.
    virtual double GetInnerRootRadius();
    virtual int GetOuterTeeth() { return 0; }
    virtual int GetInnerTeeth() { return 0; }

    double GetThickness() override { return 0.048; }
    int GetHoleCount() override { return 17; }
    double GetWeight() override { return GetRadius() * 10; }
    double GetBoundingRadius() override { return 2 * GetOuterTipRadius(); }
    int IsFlatShaded() override { return 1; }
    int ApplySideMaterial(CRenderState& state) override;
    void MapSlotPosition(CTriplet& point, int toFlat) override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;
    // As a gear does: a translation of the unit turns nothing.
    int CanEngage(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                  int* outKind) override;

    // A ring's constructor with the model: colours, its holes, placed.
    void SetUp(CModel* model);

private:
    double RingRatio(CGearRing& other, double d2);
};

class C180 : public CGearRing
{
    TV_DECLARE_SERIAL(C180)

public:
    C180() = default;
    explicit C180(CModel* model);
    ~C180() override = default;
    int GetCatalogueIndex() override;
    double GetRadius() override;
    int GetOuterTeeth() override;
    int GetInnerTeeth() override;
};

class C180a : public CGearRing
{
    TV_DECLARE_SERIAL(C180a)

public:
    C180a() = default;
    explicit C180a(CModel* model);
    ~C180a() override = default;
    int GetCatalogueIndex() override;
    double GetRadius() override;
    int GetOuterTeeth() override;
    int GetInnerTeeth() override;
};

class C180b : public CGearRing
{
    TV_DECLARE_SERIAL(C180b)

public:
    C180b() = default;
    explicit C180b(CModel* model);
    ~C180b() override = default;
    int GetCatalogueIndex() override;
    double GetRadius() override;
    int GetOuterTeeth() override;
    int GetInnerTeeth() override;
};
