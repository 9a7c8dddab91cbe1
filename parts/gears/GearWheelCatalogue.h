#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/gears/GearWheel.h"

// The catalogue gear wheels with a boss; the three largest are fastened with
// the model's default bolt.

TV_DECLARE_CATALOGUE_CLASS(C027, CGear, TV_GEAR_WHEEL_MEMBERS double GetRootRadius() override;)
TV_DECLARE_CATALOGUE_CLASS(C027a, CGear, TV_GEAR_WHEEL_MEMBERS double GetRootRadius() override;)
TV_DECLARE_CATALOGUE_CLASS(C027ao, CGear, TV_GEAR_WHEEL_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C027b, CGear,
                           TV_GEAR_WHEEL_MEMBERS std::unique_ptr<CPart> CreateGrubScrew(CModel* model)
                               override;)
TV_DECLARE_CATALOGUE_CLASS(C027c, CGear, TV_GEAR_WHEEL_MEMBERS double GetRootRadius() override;)
TV_DECLARE_CATALOGUE_CLASS(C027d, CGear, TV_GEAR_WHEEL_MEMBERS double GetRootRadius() override;)
TV_DECLARE_CATALOGUE_CLASS(C027e, CGear, TV_GEAR_WHEEL_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C027g, CGear, TV_GEAR_WHEEL_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C027h, CGear, TV_GEAR_WHEEL_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C027j, CGear, TV_GEAR_WHEEL_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C027j_2, CGear, TV_GEAR_WHEEL_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C027k, CGear, TV_GEAR_WHEEL_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C027p, CGear,
                           TV_GEAR_WHEEL_MEMBERS std::unique_ptr<CPart> CreateGrubScrew(CModel* model)
                               override;)
TV_DECLARE_CATALOGUE_CLASS(C027r, CGear,
                           TV_GEAR_WHEEL_MEMBERS std::unique_ptr<CPart> CreateGrubScrew(CModel* model)
                               override;)

// The 1 inch wheel with a thin web in its 1/4 inch face.
TV_DECLARE_CATALOGUE_CLASS(C031, CGear, int GetGearTeeth() override; double GetTipRadius() override;
                           double GetRootRadius() override; double GetThickness() override;
                           double GetWeight() override; void PlaceHoles() override;
                           int DrawGeometry(CRenderState& state) override;)

// The multi-purpose wheel: an axle part with moulded teeth on its rim and
// faces that meshes with nothing by itself.
TV_DECLARE_CATALOGUE_CLASS(
    C027f, CRodPart, double GetThickness() override; double GetWeight() override;
    int HasBoss() override { return 1; } int ApplySideMaterial(CRenderState& state) override;
    double GetBoundingRadius()
        override { return 1.5; } void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override; int DrawGeometry(CRenderState& state) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; })

// The terminal nut: a threaded knurled nut drawn as a fine 50-tooth wheel.
TV_DECLARE_CATALOGUE_CLASS(
    C542, CGear, int GetGearTeeth() override; double GetTipRadius() override; double GetRootRadius() override;
    double GetThickness() override; double GetWeight() override;
    int GetBoreKind() override { return 1; } int HasBoss() override { return 0; } void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;)
