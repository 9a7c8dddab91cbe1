#pragma once

#include "framework/UnbendablePart.h"

// Mini spacer 38b.
class C038b : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C038b)

public:
    static constexpr double kRadius = 0.140625;
    static constexpr double kThickness = 0.1875;

    C038b() = default;
    explicit C038b(CModel* model);
    ~C038b() override = default;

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
