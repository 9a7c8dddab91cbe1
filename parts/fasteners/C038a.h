#pragma once

#include "framework/UnbendablePart.h"

// Plastic spacer 38a; it takes the aero and kart tyres.
class C038a : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C038a)

public:
    static constexpr double kRadius = 0.1875;
    static constexpr double kThickness = 0.25;

    C038a() = default;
    explicit C038a(CModel* model);
    ~C038a() override = default;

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
    // Only the tyres 142l and 142m go on it.
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
};
