#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

class CMatrixStack;

// A flat corner plate with two perforated arms at right angles, two holes on
// the diagonal, a shaped cut-out in the corner and a concave hypotenuse. Its
// reference frame sits near the middle of the plate.
class CCornerGusset : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CCornerGusset)

public:
    static constexpr int kHoleCount = 11;

    CCornerGusset() = default;
    explicit CCornerGusset(CModel* model) : CBendablePart(model) {}
    ~CCornerGusset() override = default;

    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    double GetThickness() override { return 0.028; }
    double GetWeight() override { return 8.0; }
    double GetBoundingRadius() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;

protected:
    // The brackets' one factory bend, which turns the y arm into a flange.
    void InsertFlangeBend(double angle);
};
