#pragma once

#include "parts/fasteners/RodPart.h"

class CGear;

// A wheel whose teeth stand on a cone round its axis: contrate wheels (the
// teeth point along the axis) and bevel gears. The toothed rim stands on the
// -z side, the boss on +z. Spur gears hand the meshing question to it.
class CContrateGear : public CRodPart
{
    TV_DECLARE_DYNAMIC(CContrateGear)

public:
    CContrateGear() = default;
    explicit CContrateGear(CModel* model) : CRodPart(model) {}
    ~CContrateGear() override = default;

    // Degrees from the disc plane.
    virtual double GetConeAngle() { return 90.0; }
    virtual double GetFaceWidth() = 0;
    virtual double GetWheelRadius() = 0;
    virtual double GetToothHeight() = 0;
    virtual int GetGearTeeth() = 0;

    double GetThickness() override { return 0.064; }
    int HasBoss() override { return 1; }
    int ApplySideMaterial(CRenderState& state) override;
    double GetBoundingRadius() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;
    int CanEngage(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                  int* outKind) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }

    // The meshing once the engagements and the common test have passed:
    // contrates of the same class and spur gears, by default.
    virtual double MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                             int* outKind);

protected:
    // Hole 1, the holes on the 1/2 inch circle (`circle` of them from hole
    // 2), then the boss holes from `below` under the back face.
    void PlaceContrateHoles(int circle, double below, double setScrewAngle);
    // The family's drawing, then the boss from `below` under the back face.
    void DrawWithBoss(CRenderState& state, double below, double turn);
    // Two bevels of the given classes meet at this radial and axial offset
    // (within the thickness): -s times the tooth ratio, else 0.
    double BevelRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, double radial,
                      double axial);
};
