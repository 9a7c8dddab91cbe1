#pragma once

#include "parts/fasteners/RodPart.h"

class CGear;
class CGearRing;

// The worm: a threaded sleeve with a boss, fixed on an axle. It drives gears
// and other worms; nothing drives it back.
class C032 : public CRodPart
{
    TV_DECLARE_SERIAL(C032)

public:
    // Along the axis: the boss from 0, the thread from kThreadStart.
    static constexpr double kThreadStart = 0.28125;
    static constexpr double kThreadLength = 0.59375;
    static constexpr double kThreadMiddle = 0.578125;
    static constexpr double kPitchRadius = 0.25;

    C032() = default;
    explicit C032(CModel* model);
    ~C032() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override { return 16.0; }
    int HasBoss() override { return 1; }
    double GetBoundingRadius() override { return 1.5; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;
    int CanEngage(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                  int* outKind) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }

private:
    // What the worm sees of a toothed partner.
    struct SToothing
    {
        double tip, root, thickness;
        int teeth;
        bool inPlane; // the distance from the worm's axis taken in the partner's plane
    };
    double ToothingRatio(CView* view, CUnit* ownUnit, CPart& partner, CUnit* otherUnit,
                         const SToothing& teeth);
    double WormRatio(CView* view, CUnit* ownUnit, C032& worm, CUnit* otherUnit);
};
