#pragma once

#include "framework/UnbendablePart.h"

// Washer 38: the one Add Washer puts on a screw.
class C038 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C038)

public:
    static constexpr double kRadius = 0.1875;
    static constexpr double kThickness = 0.048;

    C038() = default;
    explicit C038(CModel* model);
    ~C038() override = default;

    int GetCatalogueIndex() override;
    // Drawn from the class's constants alone: identical washers share it.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    double GetThickness() override { return kThickness; }
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The rim has the main colour.
    int ApplySideMaterial(CRenderState& state) override;
};
