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

class C059 : public CRodPart
{
    TV_DECLARE_SERIAL(C059)

public:
    C059() = default;
    explicit C059(CModel* model);
    ~C059() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int NeedsGrubScrew() override { return 1; }
};

class C059a : public CRodPart
{
    TV_DECLARE_SERIAL(C059a)

public:
    C059a() = default;
    explicit C059a(CModel* model);
    ~C059a() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int NeedsGrubScrew() override { return 1; }
    // A smaller grub screw than the others'.
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

// Rubber end cap: a closed tube with a blind bore.
class C059a_2 : public CRodPart
{
    TV_DECLARE_SERIAL(C059a_2)

public:
    C059a_2() = default;
    explicit C059a_2(CModel* model);
    ~C059a_2() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    double GetThickness() override { return 0.28125; }
};

// Clear rubber collar: a see-through disc with a round hole, drawn after the
// parts that are not see-through.
class C059b : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C059b)

public:
    C059b() = default;
    explicit C059b(CModel* model);
    ~C059b() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    double GetThickness() override { return 0.118; }
    int IsTranslucent() override { return 1; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int ApplyMainMaterial(CRenderState& state) override;
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
};

class C063 : public CRodPart
{
    TV_DECLARE_SERIAL(C063)

public:
    C063() = default;
    explicit C063(CModel* model);
    ~C063() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override { RaiseFrame(stack, 0.375); }
    int AddGrubScrew(CModel* model) override;
};

// Strip coupling: a coupling whose top is split by a slot.
class C063b : public CRodPart
{
    TV_DECLARE_SERIAL(C063b)

public:
    C063b() = default;
    explicit C063b(CModel* model);
    ~C063b() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override { RaiseFrame(stack, 0.375); }
    int AddGrubScrew(CModel* model) override;
};

class C063c : public CRodPart
{
    TV_DECLARE_SERIAL(C063c)

public:
    C063c() = default;
    explicit C063c(CModel* model);
    ~C063c() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override { RaiseFrame(stack, 0.375); }
    int AddGrubScrew(CModel* model) override;
};

class C063d : public CRodPart
{
    TV_DECLARE_SERIAL(C063d)

public:
    C063d() = default;
    explicit C063d(CModel* model);
    ~C063d() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override { RaiseFrame(stack, 0.25); }
    int AddGrubScrew(CModel* model) override;
};

// Threaded boss: threaded through, so a screw takes it like a nut.
class C064 : public CRodPart
{
    TV_DECLARE_SERIAL(C064)

public:
    C064() = default;
    explicit C064(CModel* model);
    ~C064() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override { RaiseFrame(stack, 0.125); }
    int GetBoreKind() override { return 1; }
    int NeedsGrubScrew() override { return 1; }
};

class C064a : public CRodPart
{
    TV_DECLARE_SERIAL(C064a)

public:
    C064a() = default;
    explicit C064a(CModel* model);
    ~C064a() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override { RaiseFrame(stack, 0.25); }
    int AddGrubScrew(CModel* model) override;
};

// Handrail coupling: a collar boss, a neck and a cross-bored ball head. It
// keeps its angle when fitted.
class C136a : public CRodPart
{
    TV_DECLARE_SERIAL(C136a)

public:
    C136a() = default;
    explicit C136a(CModel* model);
    ~C136a() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override { RaiseFrame(stack, 0.25); }
    int AddGrubScrew(CModel* model) override;
    void ApplyRandomSpin(CMatrixStack&) override {}
};

class C140y : public CRodPart
{
    TV_DECLARE_SERIAL(C140y)

public:
    C140y() = default;
    explicit C140y(CModel* model);
    ~C140y() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int NeedsGrubScrew() override { return 1; }
};

#undef TV_COLLAR_MEMBERS
#undef TV_COLLAR_FRAME
