#pragma once

#include "parts/gears/Gear.h"

// A gear with 45-degree helical teeth, right- or left-handed. Two of the same
// hand mesh on crossed axes, two of opposite hands on parallel axes as spur
// gears do; a helical gear drives nothing else.
class CHelicalGear : public CGear
{
    TV_DECLARE_DYNAMIC(CHelicalGear)

public:
    CHelicalGear() = default;
    explicit CHelicalGear(CModel* model) : CGear(model) {}
    ~CHelicalGear() override = default;

    virtual int IsLeftHanded() { return 0; }

    double GetTipRadius() override;
    double GetThickness() override;
    int GetHoleCount() override;
    double GetWeight() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;

    // The angle (radians) through which a tooth turns across the face.
    double GetTwist();
    // A catalogue gear's constructor with the model.
    void SetUp(CModel* model);

    // Hole 1 and the boss holes round the holes from hole 2 on.
    void PlaceCentreAndBoss();
};
