#pragma once

#include "parts/plates/FlatPlate.h"

// A flat plate born bent: its two end strips are folded up by factory bends
// half an inch in from each end. The bends are ordinary lines of its bend
// list, stored with the part; Reset Bending makes them again.
class CFlangedPlate : public CFlatPlate
{
    TV_DECLARE_DYNAMIC(CFlangedPlate)

public:
    CFlangedPlate() = default;
    explicit CFlangedPlate(CModel* model) : CFlatPlate(model) {}
    ~CFlangedPlate() override = default;

    void CreateDefaultBends() override;

protected:
    // The family's two lines at x = +-(L - 1)/2, each folding by the angle.
    void InsertEndFlanges(double angle);
    // The flange narrower than the body, the body square where they meet: a
    // rounded flange corner about (cx, cy), the flange edge at fy ending at
    // nx, the step out to the body edge at by; mirrored into all quarters.
    static void BuildNotchedOutline(double thickness, double cx, double cy, double nx, double fy, double by,
                                    COutline& outline, CPointArray& normals);
};

// The flanged plate whose flanges open at 45 degrees.
class CObtuseFlangedPlate : public CFlangedPlate
{
    TV_DECLARE_DYNAMIC(CObtuseFlangedPlate)

public:
    CObtuseFlangedPlate() = default;
    explicit CObtuseFlangedPlate(CModel* model) : CFlangedPlate(model) {}
    ~CObtuseFlangedPlate() override = default;

    void CreateDefaultBends() override;
};
