/*
 * Declares gears that replace the stock drawing and hole placement of their base classes. The
 * tri-axle pinions share one set of answers: 0.25 thick, bore kind 2, no boss and no random spin.
 * The tri-axle gear and contrate gear take other bases but likewise refuse boss and spin. The
 * large toothed pinion, geared hub and roller race also bring their own motion ratio, since they
 * mesh by rules of their own. PlaceTriAxleBores expects the part's holes to exist already.
 */
#pragma once

#include "parts/gears/ContrateGear.h"
#include "parts/gears/Pinion.h"

// The gears drawn from compiled-in meshes: the tri-axle pinions, gear,
// contrate gear and rod connector, and the large toothed pinion.

// One tri-axle bore (kind 2) of the given length at each z.
void PlaceTriAxleBores(CPart& part, const double* zs, int count, double length);

// What a tri-axle pinion answers besides its constants: no boss, no random
// turn on its rod, the tri-axle bore.

class C025b3p : public CPinion
{
    TV_DECLARE_SERIAL(C025b3p)

public:
    // Default construction does not run CPinion::SetUp, so it adds no holes by that route.
    C025b3p() = default;
    explicit C025b3p(CModel* model);
    ~C025b3p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    // Read by hole placement as well as drawing, so a change here must suit both.
    double GetThickness() override { return 0.25; }
    double GetTipRadius() override;
    double GetRootRadius() override;
    // Replaces CPinion's formula, so a new thickness does not alter the weight through that
    // formula.
    double GetWeight() override;
    double GetDiameter() override;
    // Must agree with the kind 2 that PlaceTriAxleBores gives to InitVirtual.
    int GetBoreKind() override { return 2; }
    // Not enough alone to remove the boss: CPinion::PlaceHoles and CPinion::DrawGeometry add one
    // without asking HasBoss, which is why both are overridden below.
    int HasBoss() override { return 0; }
    // The empty body leaves the matrix stack as it was.
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// A sibling of C025b3p, not derived from it; the shared answers are written out again, so a change
// to them must be repeated in the other tri-axle pinions.
class C025d3p : public CPinion
{
    TV_DECLARE_SERIAL(C025d3p)

public:
    C025d3p() = default;
    explicit C025d3p(CModel* model);
    ~C025d3p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override { return 0.25; }
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    double GetDiameter() override;
    int GetBoreKind() override { return 2; }
    int HasBoss() override { return 0; }
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Derives straight from CPinion, not from the catalogue's C026p, so a cast to C026p fails and
// changes there do not reach it.
class C026p3p : public CPinion
{
    TV_DECLARE_SERIAL(C026p3p)

public:
    C026p3p() = default;
    explicit C026p3p(CModel* model);
    ~C026p3p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override { return 0.25; }
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    double GetDiameter() override;
    int GetBoreKind() override { return 2; }
    int HasBoss() override { return 0; }
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Gives the same inline answers as the three pinions above; its own figures are the tooth count,
// radii, weight and diameter.
class C213d3p : public CPinion
{
    TV_DECLARE_SERIAL(C213d3p)

public:
    C213d3p() = default;
    explicit C213d3p(CModel* model);
    ~C213d3p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override { return 0.25; }
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    double GetDiameter() override;
    int GetBoreKind() override { return 2; }
    int HasBoss() override { return 0; }
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// The large toothed pinion meshes only with its own kind.
class C167c : public CPinion
{
    TV_DECLARE_SERIAL(C167c)

public:
    C167c() = default;
    explicit C167c(CModel* model);
    ~C167c() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    // Also sets the weight, as CPinion::GetWeight is not overridden here: thickness times tip
    // radius times the constant, plus 2.5.
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // Replaces the ratio inherited through CPinion, so a rule added to the base has no effect here
    // unless this override calls it.
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;
};

// Based on CGear, so CPinion's boss constants, weight formula and hole layout do not apply.
class C027a3p : public CGear
{
    TV_DECLARE_SERIAL(C027a3p)

public:
    C027a3p() = default;
    explicit C027a3p(CModel* model);
    ~C027a3p() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetTipRadius() override;
    double GetRootRadius() override;
    double GetWeight() override;
    // A constant, not worked out from the tip radius; keep the two in step when resizing the gear.
    double GetDiameter() override { return 1.5; }
    int HasBoss() override { return 0; }
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Takes its size from face width, wheel radius and tooth height, which CContrateGear asks for in
// place of the tip and root radii stated by the gears above.
class C028p3p : public CContrateGear
{
    TV_DECLARE_SERIAL(C028p3p)

public:
    C028p3p() = default;
    explicit C028p3p(CModel* model);
    ~C028p3p() override = default;
    int GetCatalogueIndex() override;
    double GetFaceWidth() override;
    double GetWheelRadius() override;
    double GetToothHeight() override;
    int GetGearTeeth() override;
    double GetThickness() override;
    double GetWeight() override;
    int HasBoss() override { return 0; }
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// The geared hub: a road-wheel hub toothed inside, driven by a pinion within
// it; it takes a tyre.
class C187c : public CGear
{
    TV_DECLARE_SERIAL(C187c)

public:
    C187c() = default;
    explicit C187c(CModel* model);
    ~C187c() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override { return 57; }
    double GetThickness() override { return 1.0; }
    double GetWeight() override { return 13.0; }
    int HasBoss() override { return 0; }
    double GetBoundingRadius() override { return 2.5; }
    // Goes with ApplyExtraTransform below: the answer announces a transform, the method applies
    // it.
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // The pinion sits inside the toothed rim, so the mesh differs from that of two outside gears.
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
};

// The geared roller race: a 192-tooth ring that meshes with its own kind and
// the large toothed pinion; files before version 21 keep its third colour
// after its record.
class C167a_2 : public CGear
{
    TV_DECLARE_SERIAL(C167a_2)

public:
    C167a_2() = default;
    explicit C167a_2(CModel* model);
    ~C167a_2() override = default;
    int GetCatalogueIndex() override;
    int GetGearTeeth() override { return 192; }
    // With the root radius below this makes the teeth 0.159 deep; change the two together.
    double GetTipRadius() override { return 6.065; }
    double GetRootRadius() override { return 5.906; }
    double GetThickness() override { return 0.047; }
    double GetWeight() override { return 85.0; }
    int HasBoss() override { return 0; }
    int HasThirdColour() override { return 1; }
    double GetBoundingRadius() override { return 13.0; }
    // Data is read in stream order, so a colour stored after the record in an older file has to be
    // consumed, or whatever follows is read from the wrong place.
    void Serialize(CArchive& ar) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;
};
