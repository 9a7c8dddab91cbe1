#pragma once

#include "parts/gears/Gear.h"

// A small spur gear with a 3/8 inch boss standing on its +z face, a bore
// through both and two tapped holes in the boss.
class CPinion : public CGear
{
    TV_DECLARE_DYNAMIC(CPinion)

public:
    static constexpr double kBossRadius = 0.1875;
    static constexpr double kBossLength = 0.25;
    static constexpr double kBoreRadius = 0.0815;

    CPinion() = default;
    explicit CPinion(CModel* model) : CGear(model) {}
    ~CPinion() override = default;

    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    double GetWeight() override;

    // The centre hole of the wheel: hole 1, not cut into view.
    static void PlaceCentreHole(CPart& part, double radius);
    // A pinion's constructor with the model: colours, four holes, placed.
    void SetUp(CModel* model);
};
