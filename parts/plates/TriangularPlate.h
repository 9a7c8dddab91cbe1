#pragma once

#include "parts/plates/FlexiblePlate.h"

class CMatrixStack;

// A flexible right-angled triangle with holes along its two short edges, the
// corner hole at the origin. Its reference frame lies in the middle of the
// hole rectangle.
class CTriangularPlate : public CFlexiblePlate
{
    TV_DECLARE_DYNAMIC(CTriangularPlate)

public:
    static constexpr double kThickness = 0.01;

    CTriangularPlate() = default;
    explicit CTriangularPlate(CModel* model) : CFlexiblePlate(model) {}
    ~CTriangularPlate() override = default;

    void PlaceHoles() override;
    int GetHoleCount() override;
    double GetThickness() override { return kThickness; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int HasCentreHole() override { return 0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;

protected:
    // The gusset plates' outline: the two arms and a concave arc between them
    // about (cx, cy) of the radius.
    void BuildGussetOutline(double cx, double cy, double radius, COutline& outline, CPointArray& normals);
    // Two slots along the hypotenuse, d1 and d2 from its top hole, each
    // offered twice (the second a joint not cut into the faces).
    void PlaceDoubledHypotenuseSlots(double d1, double d2);
};
