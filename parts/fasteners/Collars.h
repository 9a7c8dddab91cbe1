#pragma once

#include "parts/fasteners/RodPart.h"

#include <span>

class CMatrixStack;

// Collars, couplings and threaded bosses: boss sections round the z axis
// with a bore, cross bores and tapped holes, whose grub screws are fitted
// when they enter the model. All their holes but the clear collar's are
// virtual holes.

// The two thin holes at the ends of an axial bore of the given length:
// holes 0 (bottom) and 1 (top, facing back into the part).
void PlaceBoreEnds(CPart& part, double length, int bottomKind, int topKind);
// Cross-hole position i (0 +y, 1 +x, 2 -y, 3 -x, 4 +y again) at height z: a
// tapped hole with its axis at the z axis, or the cross bore through the
// whole diameter.
void PlaceCrossPosition(CPart& part, int hole, int position, double z, bool tapped);
// A level of three positions from firstPosition: tapped, cross bore, tapped.
void PlaceCrossLevel(CPart& part, int firstHole, int firstPosition, double z);
// One grub screw of the part's kind into each listed hole, in order; answers
// whether any went in.
int AddGrubScrewsInto(CPart& part, CModel* model, std::span<const int> holes);
// The frame of the handles along the axis.
void RaiseFrame(CMatrixStack& stack, double z);

#define TV_COLLAR_MEMBERS(name)                                                                              \
    TV_DECLARE_SERIAL(name)                                                                                  \
                                                                                                             \
public:                                                                                                      \
    name() = default;                                                                                        \
    explicit name(CModel* model);                                                                            \
    ~name() override = default;                                                                              \
    int GetCatalogueIndex() override;                                                                        \
    double GetWeight() override;                                                                             \
    double GetBoundingRadius() override;                                                                     \
    void PlaceHoles() override;                                                                              \
    int DrawGeometry(CRenderState& state) override;

#define TV_COLLAR_FRAME(z)                                                                                   \
    int HasExtraTransform() override                                                                         \
    {                                                                                                        \
        return 1;                                                                                            \
    }                                                                                                        \
    void ApplyExtraTransform(CMatrixStack& stack) override                                                   \
    {                                                                                                        \
        RaiseFrame(stack, z);                                                                                \
    }

class C059 : public CRodPart
{
    TV_COLLAR_MEMBERS(C059)
    int NeedsGrubScrew() override { return 1; }
};

class C059a : public CRodPart
{
    TV_COLLAR_MEMBERS(C059a)
    int NeedsGrubScrew() override { return 1; }
    // A smaller grub screw than the others'.
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

// Rubber end cap: a closed tube with a blind bore.
class C059a_2 : public CRodPart
{
    TV_COLLAR_MEMBERS(C059a_2)
    double GetThickness() override { return 0.28125; }
};

// Clear rubber collar: a see-through disc with a round hole, drawn after the
// parts that are not see-through.
class C059b : public CUnbendablePart
{
    TV_COLLAR_MEMBERS(C059b)
    double GetThickness() override { return 0.118; }
    int IsTranslucent() override { return 1; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int ApplyMainMaterial(CRenderState& state) override;
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
};

class C063 : public CRodPart
{
    TV_COLLAR_MEMBERS(C063)
    TV_COLLAR_FRAME(0.375)
    int AddGrubScrew(CModel* model) override;
};

// Strip coupling: a coupling whose top is split by a slot.
class C063b : public CRodPart
{
    TV_COLLAR_MEMBERS(C063b)
    TV_COLLAR_FRAME(0.375)
    int AddGrubScrew(CModel* model) override;
};

class C063c : public CRodPart
{
    TV_COLLAR_MEMBERS(C063c)
    TV_COLLAR_FRAME(0.375)
    int AddGrubScrew(CModel* model) override;
};

class C063d : public CRodPart
{
    TV_COLLAR_MEMBERS(C063d)
    TV_COLLAR_FRAME(0.25)
    int AddGrubScrew(CModel* model) override;
};

// Threaded boss: threaded through, so a screw takes it like a nut.
class C064 : public CRodPart
{
    TV_COLLAR_MEMBERS(C064)
    TV_COLLAR_FRAME(0.125)
    int GetBoreKind() override { return 1; }
    int NeedsGrubScrew() override { return 1; }
};

class C064a : public CRodPart
{
    TV_COLLAR_MEMBERS(C064a)
    TV_COLLAR_FRAME(0.25)
    int AddGrubScrew(CModel* model) override;
};

// Handrail coupling: a collar boss, a neck and a cross-bored ball head. It
// keeps its angle when fitted.
class C136a : public CRodPart
{
    TV_COLLAR_MEMBERS(C136a)
    TV_COLLAR_FRAME(0.25)
    int AddGrubScrew(CModel* model) override;
    void ApplyRandomSpin(CMatrixStack&) override {}
};

class C140y : public CRodPart
{
    TV_COLLAR_MEMBERS(C140y)
    int NeedsGrubScrew() override { return 1; }
};

#undef TV_COLLAR_MEMBERS
#undef TV_COLLAR_FRAME
