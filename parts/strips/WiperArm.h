#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

// A thin flexible blade 3/8 inch wide: a round eye at the -x end with one
// or two holes, a tapered tip at +x and a domed contact stud on the tip.
class CWiperArm : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CWiperArm)

public:
    static constexpr double kThickness = 0.006;
    static constexpr double kWidth = 0.375;

    CWiperArm() = default;
    explicit CWiperArm(CModel* model) : CBendablePart(model) {}
    ~CWiperArm() override = default;

    double GetThickness() override { return kThickness; }
    double GetWidth() override { return kWidth; }
    int GetHoleCount() override { return GetLength() > 1 ? 2 : 1; }
    double GetWeight() override { return GetLength() * 0.3; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    bool AddSharedShapeKey(CShapeKey&) override { return !HasBends(); }

protected:
    // Colours, factory bends, the eye's holes and their layout; nothing
    // without a model.
    void SetUpFromModel(CModel* model);
};
