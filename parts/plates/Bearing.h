#pragma once

#include "framework/BendablePart.h"

// A waisted strip with three holes whose ends bend at right angles, with a
// boss on the centre hole: the small fork piece, the end bearing and the
// bearings of the coupling and the swivel bearing.
class CBearing : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CBearing)

public:
    static constexpr double kThickness = 0.024;

    CBearing() = default;
    explicit CBearing(CModel* model);
    ~CBearing() override = default;

    double GetThickness() override { return kThickness; }
    double GetWeight() override { return 3.0; }
    int HasBoss() override { return 1; }
    double GetLength() override { return 1.625 - GetThickness(); }
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;

protected:
    // Where the ends bend: half the waist left between the end holes' lines.
    double GetEndBendOffset() { return (0.4375 - GetThickness()) / 2; }
    // The boss's base, 1/64 inch below the lower face.
    double GetBossBase() { return -(0.015625 + GetThickness() / 2); }
};
