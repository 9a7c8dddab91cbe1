/*
 * Declares a family of rod-mounted wheels around one base class that holds the common steps of
 * loading, placing holes and drawing, while each wheel fills in the hooks. Hole placing covers the
 * boss and then the wheel's other holes; drawing takes the boss, the mesh and the moves before the
 * mesh from the same hooks. A hook that returns null stands for a wheel without that piece. One
 * wheel, C187, replaces the drawing step and has no mesh. Where a wheel has an extra transform,
 * the flag and the method that applies it are overridden as a pair.
 */
#pragma once

#include "parts/fasteners/RodPart.h"

#include <memory>

class CMesh;

// Road wheels, steering wheels, the spoked wheel and the flywheel: wheels on
// a rod that are not flat discs, most drawn from meshes.

// A boss at the origin along +z: radius, length, depth of the grub-screw
// holes below its end, their angle, and whether the bore is the third last
// hole.
struct SWheelBoss
{
    // The order matters, as bosses are filled by position in braces. The grub-screw holes lie at z
    // = length - depth, so a length of 0.375 and a depth of 0.1875 put them at 0.1875.
    double radius, length, depth, angle;
    int boreLast;
};

// Each hook has a default that means "nothing here", so a wheel overrides just what it has. A new
// wheel normally leaves PlaceHoles and DrawGeometry alone and supplies a boss, a mesh with its
// placement, or further holes.
class CWheel : public CRodPart
{
    TV_DECLARE_DYNAMIC(CWheel)

public:
    CWheel() = default;
    explicit CWheel(CModel* model) : CRodPart(model) {}

    // The part record; a file of version 20 or older adds the third colour.
    void Serialize(CArchive& ar) override;
    // Derived from GetBoss, so the answer cannot disagree with the boss data; a wheel gains a boss
    // by overriding GetBoss alone.
    int HasBoss() override { return GetBoss() ? 1 : 0; }
    // The boss holes, the class's other holes, the mesh's edge flags.
    void PlaceHoles() override;
    // The boss, the mesh in its placement, the holes.
    int DrawGeometry(CRenderState& state) override;

    // Null means no boss. The result is a plain pointer to const data, so the caller neither
    // changes nor frees it.
    virtual const SWheelBoss* GetBoss() { return nullptr; }
    // Empty by default, for a wheel whose holes all belong to the boss.
    virtual void PlaceOtherHoles() {}
    // Null by default; a wheel that keeps this default has to draw its body in its own
    // DrawGeometry, as C187 does.
    virtual CMesh* GetMesh() { return nullptr; }
    // The class's moves and turns before its mesh.
    virtual void PlaceMesh() {}

protected:
    // Open to subclasses, so that one with its own DrawGeometry can still draw the common boss.
    void DrawWheelBoss(CRenderState& state);
    // A round virtual hole of kind 0 or 2 with no turn.
    void PlaceVirtualHole(int hole, double x, double y, double z, double thickness, int kind = 0);
};

// A wheel with a boss and a mesh that chooses its own grub screw. It overrides neither the third
// colour nor the extra transform, so the inherited answers hold for both.
class C019a : public CWheel
{
    TV_DECLARE_SERIAL(C019a)

public:
    C019a() = default;
    explicit C019a(CModel* model);
    ~C019a() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    const SWheelBoss* GetBoss() override;
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

// Has a boss, a mesh and a third colour, and takes its grub screw from the base classes.
class C132 : public CWheel
{
    TV_DECLARE_SERIAL(C132)

public:
    C132() = default;
    explicit C132(CModel* model);
    ~C132() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    const SWheelBoss* GetBoss() override;
    int HasThirdColour() override { return 1; }
};

// Adds an extra transform to the boss, mesh and third colour.
class C185 : public CWheel
{
    TV_DECLARE_SERIAL(C185)

public:
    C185() = default;
    explicit C185(CModel* model);
    ~C185() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    const SWheelBoss* GetBoss() override;
    int HasThirdColour() override { return 1; }
    // Goes with ApplyExtraTransform below: change or remove the two together, or the flag
    // announces a transform the class does not supply.
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Overrides the same set of methods as C185; the two differ in the values and moves they return,
// not in structure.
class C185a : public CWheel
{
    TV_DECLARE_SERIAL(C185a)

public:
    C185a() = default;
    explicit C185a(CModel* model);
    ~C185a() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    const SWheelBoss* GetBoss() override;
    int HasThirdColour() override { return 1; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Structured like C185, with its own grub screw in addition.
class C187_2 : public CWheel
{
    TV_DECLARE_SERIAL(C187_2)

public:
    C187_2() = default;
    explicit C187_2(CModel* model);
    ~C187_2() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    const SWheelBoss* GetBoss() override;
    int HasThirdColour() override { return 1; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

// The one wheel here that overrides both GetBoss and PlaceOtherHoles, so its holes come from two
// places and the hole count must cover both sets.
class C187b : public CWheel
{
    TV_DECLARE_SERIAL(C187b)

public:
    C187b() = default;
    explicit C187b(CModel* model);
    ~C187b() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    const SWheelBoss* GetBoss() override;
    int HasThirdColour() override { return 1; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
    void PlaceOtherHoles() override;
    // 5/32, fixed here rather than inherited.
    double GetThickness() override { return 0.15625; }
};

// Leaves GetBoss at null, so HasBoss gives 0 and its holes come from PlaceOtherHoles.
class C187e : public CWheel
{
    TV_DECLARE_SERIAL(C187e)

public:
    C187e() = default;
    explicit C187e(CModel* model);
    ~C187e() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    void PlaceOtherHoles() override;
};

// Like C187e, has no boss and relies on PlaceOtherHoles for its holes.
class C187g : public CWheel
{
    TV_DECLARE_SERIAL(C187g)

public:
    C187g() = default;
    explicit C187g(CModel* model);
    ~C187g() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    void PlaceOtherHoles() override;
};

// Overrides the same methods as C187e and C187g, again without a boss.
class C187m : public CWheel
{
    TV_DECLARE_SERIAL(C187m)

public:
    C187m() = default;
    explicit C187m(CModel* model);
    ~C187m() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    void PlaceOtherHoles() override;
};

// A wheel without a boss that has an extra transform besides its mesh and its own holes.
class C321 : public CWheel
{
    TV_DECLARE_SERIAL(C321)

public:
    C321() = default;
    explicit C321(CModel* model);
    ~C321() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    void PlaceOtherHoles() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Split steering wheel: a tri-axle bore, so no plain rod takes it; it keeps
// its angle when placed.
class C321a : public CWheel
{
    TV_DECLARE_SERIAL(C321a)

public:
    C321a() = default;
    explicit C321a(CModel* model);
    ~C321a() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    void PlaceOtherHoles() override;

    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    // Overridden so that the bore is not taken for the inherited kind.
    int GetBoreKind() override { return 2; }
    // Empty on purpose: without this override the inherited spin would apply and the wheel would
    // lose its set angle.
    void ApplyRandomSpin(CMatrixStack&) override {}
    // 1/6 written out to double precision.
    double GetThickness() override { return 0.16666666666666666; }
};

// Has the same set of overrides as C321: no boss, its own holes and an extra transform.
class C331n : public CWheel
{
    TV_DECLARE_SERIAL(C331n)

public:
    C331n() = default;
    explicit C331n(CModel* model);
    ~C331n() override = default;
    int GetCatalogueIndex() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    CMesh* GetMesh() override;
    void PlaceMesh() override;
    void PlaceOtherHoles() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Road wheel 187: body, tyre, tread and spokes from quadrics and quads.
class C187 : public CWheel
{
    TV_DECLARE_SERIAL(C187)

public:
    C187() = default;
    explicit C187(CModel* model);
    int GetCatalogueIndex() override;
    double GetWeight() override { return 13.0; }
    double GetBoundingRadius() override { return 2.75; }
    int HasThirdColour() override { return 1; }
    // Supplies the boss, which also makes HasBoss answer 1 when the pointer is not null.
    const SWheelBoss* GetBoss() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
    // Replaces the common drawing steps, because GetMesh stays null for this class; changes to
    // CWheel::DrawGeometry do not reach it unless this method calls it.
    int DrawGeometry(CRenderState& state) override;
    void DrawTreadBlocks(CRenderState& state);
    void DrawSpokes(CRenderState& state);
};
