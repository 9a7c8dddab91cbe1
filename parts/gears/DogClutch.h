#pragma once

#include "framework/UnbendablePart.h"
#include "parts/fasteners/CatalogueClass.h"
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

#define TV_DOG_CLUTCH_MEMBERS                                                                                \
    double GetJawDepth() override                                                                            \
    {                                                                                                        \
        return 0.11328125;                                                                                   \
    }                                                                                                        \
    double GetJawBossLength() override;                                                                      \
    double GetHubBossLength() override;                                                                      \
    double GetWeight() override                                                                              \
    {                                                                                                        \
        return 4.0;                                                                                          \
    }

TV_DECLARE_CATALOGUE_CLASS(C144a, CDogClutch, TV_DOG_CLUTCH_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C144b, CDogClutch, TV_DOG_CLUTCH_MEMBERS)

TV_DECLARE_CATALOGUE_CLASS(
    C147a, CPawl, double GetWeight() override { return 6.0; } int HasBoss() override {
        return 1;
    } void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;)
TV_DECLARE_CATALOGUE_CLASS(
    C147c, CPawl, double GetWeight() override { return 2.0; } void PlaceHoles() override;)

#define TV_CAM_MEMBERS                                                                                       \
    double GetThickness() override                                                                           \
    {                                                                                                        \
        return 0.048;                                                                                        \
    }                                                                                                        \
    int HasBoss() override                                                                                   \
    {                                                                                                        \
        return 1;                                                                                            \
    }                                                                                                        \
    double GetWeight() override                                                                              \
    {                                                                                                        \
        return 6.0;                                                                                          \
    }                                                                                                        \
    double GetBoundingRadius() override                                                                      \
    {                                                                                                        \
        return 1.0;                                                                                          \
    }                                                                                                        \
    bool AddSharedShapeKey(CShapeKey&) override                                                              \
    {                                                                                                        \
        return true;                                                                                         \
    }                                                                                                        \
    void PlaceHoles() override;                                                                              \
    void BuildOutline(COutline& outline, CPointArray& normals) override;                                     \
    int DrawGeometry(CRenderState& state) override                                                           \
    {                                                                                                        \
        return DrawWithBoss(*this, state);                                                                   \
    }

// The cams: flat spirals, falling counter-clockwise (131) or rising (131a).
TV_DECLARE_CATALOGUE_CLASS(C131, CUnbendablePart, TV_CAM_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C131a, CUnbendablePart, TV_CAM_MEMBERS)

// The cams' holes: the pivot cut, a hole at (x, y) and the boss holes.
void PlaceCamHoles(CPart& part, double x, double y);
