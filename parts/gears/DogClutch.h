#pragma once

#include "framework/UnbendablePart.h"
#include "parts/fasteners/RodPart.h"

// Drive parts on an axle or pivot that never mesh by themselves: the dog
// clutch halves, the pawls and the cams.

// A clutch half: a boss along +z from z = 0 with a band across its face,
// D wide, that stands proud as a tongue (male) or is cut back as a slot
// (female).
class CDogClutch : public CRodPart
{
    TV_DECLARE_DYNAMIC(CDogClutch)

public:
    CDogClutch() = default;
    explicit CDogClutch(CModel* model) : CRodPart(model) {}
    ~CDogClutch() override = default;

    virtual double GetJawDepth() = 0;
    virtual double GetJawBossLength() = 0;
    virtual double GetHubBossLength() = 0;

    // Not turned at random on its axle.
    void ApplyRandomSpin(CMatrixStack&) override {}
    int NeedsGrubScrew() override { return 1; }
    double GetBoundingRadius() override { return 1.0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// A flat hooked lever pivoted at its origin, its nose towards -x.
class CPawl : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CPawl)

public:
    CPawl() = default;
    explicit CPawl(CModel* model) : CUnbendablePart(model) {}
    ~CPawl() override = default;

    double GetThickness() override { return 0.048; }
    double GetBoundingRadius() override { return 1.5; }
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// The flat body with its holes and a boss on its +z face: the cams and the
// pawl with boss.
int DrawWithBoss(CPart& part, CRenderState& state);
// Their boss holes: the bore (hole 0, or the third last with `lastThree`)
// and the two set-screw holes.
void PlaceLeverBossHoles(CPart& part, int lastThree);

class C144a : public CDogClutch
{
    TV_DECLARE_SERIAL(C144a)

public:
    C144a() = default;
    explicit C144a(CModel* model);
    ~C144a() override = default;
    int GetCatalogueIndex() override;
    double GetJawDepth() override { return 0.11328125; }
    double GetJawBossLength() override;
    double GetHubBossLength() override;
    double GetWeight() override { return 4.0; }
};

class C144b : public CDogClutch
{
    TV_DECLARE_SERIAL(C144b)

public:
    C144b() = default;
    explicit C144b(CModel* model);
    ~C144b() override = default;
    int GetCatalogueIndex() override;
    double GetJawDepth() override { return 0.11328125; }
    double GetJawBossLength() override;
    double GetHubBossLength() override;
    double GetWeight() override { return 4.0; }
};

class C147a : public CPawl
{
    TV_DECLARE_SERIAL(C147a)

public:
    C147a() = default;
    explicit C147a(CModel* model);
    ~C147a() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override { return 6.0; }
    int HasBoss() override { return 1; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C147c : public CPawl
{
    TV_DECLARE_SERIAL(C147c)

public:
    C147c() = default;
    explicit C147c(CModel* model);
    ~C147c() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override { return 2.0; }
    void PlaceHoles() override;
};

// The cams: flat spirals, falling counter-clockwise (131) or rising (131a).
class C131 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C131)

public:
    C131() = default;
    explicit C131(CModel* model);
    ~C131() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.048; }
    int HasBoss() override { return 1; }
    double GetWeight() override { return 6.0; }
    double GetBoundingRadius() override { return 1.0; }
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override { return DrawWithBoss(*this, state); }
};

class C131a : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C131a)

public:
    C131a() = default;
    explicit C131a(CModel* model);
    ~C131a() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.048; }
    int HasBoss() override { return 1; }
    double GetWeight() override { return 6.0; }
    double GetBoundingRadius() override { return 1.0; }
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override { return DrawWithBoss(*this, state); }
};

// The cams' holes: the pivot cut, a hole at (x, y) and the boss holes.
void PlaceCamHoles(CPart& part, double x, double y);
