#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/gears/ContrateGear.h"
#include "parts/gears/Pinion.h"

// The gears drawn from compiled-in meshes: the tri-axle pinions, gear,
// contrate gear and rod connector, and the large toothed pinion.

// One tri-axle bore (kind 2) of the given length at each z.
void PlaceTriAxleBores(CPart& part, const double* zs, int count, double length);

// What a tri-axle pinion answers besides its constants: no boss, no random
// turn on its rod, the tri-axle bore.
#define TV_TRI_AXLE_PINION_MEMBERS                                                                           \
    int GetGearTeeth() override;                                                                             \
    double GetThickness() override                                                                           \
    {                                                                                                        \
        return 0.25;                                                                                         \
    }                                                                                                        \
    double GetTipRadius() override;                                                                          \
    double GetRootRadius() override;                                                                         \
    double GetWeight() override;                                                                             \
    double GetDiameter() override;                                                                           \
    int GetBoreKind() override                                                                               \
    {                                                                                                        \
        return 2;                                                                                            \
    }                                                                                                        \
    int HasBoss() override                                                                                   \
    {                                                                                                        \
        return 0;                                                                                            \
    }                                                                                                        \
    void ApplyRandomSpin(CMatrixStack&) override {}                                                          \
    void PlaceHoles() override;                                                                              \
    int DrawGeometry(CRenderState& state) override;

TV_DECLARE_CATALOGUE_CLASS(C025b3p, CPinion, TV_TRI_AXLE_PINION_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C025d3p, CPinion, TV_TRI_AXLE_PINION_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C026p3p, CPinion, TV_TRI_AXLE_PINION_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C213d3p, CPinion, TV_TRI_AXLE_PINION_MEMBERS)

// The large toothed pinion meshes only with its own kind.
TV_DECLARE_CATALOGUE_CLASS(C167c, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           void PlaceHoles() override; int DrawGeometry(CRenderState& state) override;
                           double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit,
                                                 int kind, int* outKind) override;)

TV_DECLARE_CATALOGUE_CLASS(
    C027a3p, CGear, int GetGearTeeth() override; double GetThickness() override;
    double GetTipRadius() override; double GetRootRadius() override; double GetWeight() override;
    double GetDiameter() override { return 1.5; } int HasBoss()
        override { return 0; } void ApplyRandomSpin(CMatrixStack&) override {} void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;)

TV_DECLARE_CATALOGUE_CLASS(
    C028p3p, CContrateGear, double GetFaceWidth() override; double GetWheelRadius() override;
    double GetToothHeight() override; int GetGearTeeth() override; double GetThickness() override;
    double GetWeight() override; int HasBoss() override { return 0; } void ApplyRandomSpin(CMatrixStack&)
        override {} void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;)

// The geared hub: a road-wheel hub toothed inside, driven by a pinion within
// it; it takes a tyre.
TV_DECLARE_CATALOGUE_CLASS(
    C187c, CGear,
    int GetGearTeeth() override { return 57; } double GetThickness()
        override { return 1.0; } double GetWeight() override { return 13.0; } int HasBoss()
            override { return 0; } double GetBoundingRadius() override { return 2.5; } int HasExtraTransform()
                override { return 1; } void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override; int DrawGeometry(CRenderState& state) override;
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind, int* outKind)
        override;
    int Accepts(CPart* part) override; void CustomizeContextMenu(CContextMenu& menu) override;
    void OnUpdateAddPart(CCmdUI* ui) override;)

// The geared roller race: a 192-tooth ring that meshes with its own kind and
// the large toothed pinion; files before version 21 keep its third colour
// after its record.
TV_DECLARE_CATALOGUE_CLASS(
    C167a_2, CGear,
    int GetGearTeeth() override { return 192; } double GetTipRadius()
        override { return 6.065; } double GetRootRadius() override { return 5.906; } double GetThickness()
            override { return 0.047; } double GetWeight() override { return 85.0; } int HasBoss()
                override { return 0; } int HasThirdColour() override { return 1; } double GetBoundingRadius()
                    override { return 13.0; } void Serialize(CArchive& ar) override;
    void PlaceHoles() override; int DrawGeometry(CRenderState& state) override;
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind, int* outKind)
        override;)
