#pragma once

#include "framework/UnbendablePart.h"

// A nut: one threaded hole, a flat prism with a thread inside, turned at
// random when fitted. It leaves the model with the screw it sits on.
class CNut : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CNut)

public:
    static constexpr double kThickness = 0.078125;

    CNut() = default;
    explicit CNut(CModel* model) : CUnbendablePart(model) {}
    ~CNut() override = default;

    int GetBoreKind() override { return 1; }
    int GetHoleCount() override { return 1; }
    void PlaceHoles() override;
    double GetThickness() override { return kThickness; }
    int IsFlatShaded() override { return 1; }
    int ApplySideMaterial(CRenderState& state) override;
    double GetBoundingRadius() override { return 0.5; }
    void ApplyRandomSpin(CMatrixStack& stack) override;
    // A release with `keep` 0 comes from a screw being deleted.
    void OnOccupantReleased(CView* view, CModel* model, int keep) override;
    int DrawGeometry(CRenderState& state) override;
    // Drawn from the class's constants alone: identical nuts share it.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
};
