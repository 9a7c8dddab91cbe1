#pragma once

#include "framework/UnbendablePart.h"

// Washer 38d, 3/4 inch across.
class C038d : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C038d)

public:
    static constexpr double kRadius = 0.375;
    static constexpr double kThickness = 0.028;

    C038d() = default;
    explicit C038d(CModel* model);
    ~C038d() override = default;

    int GetCatalogueIndex() override;
    // Drawn from the class's constants alone: identical washers share it.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    double GetThickness() override { return kThickness; }
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
