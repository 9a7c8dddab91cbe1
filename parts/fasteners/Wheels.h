#pragma once

#include "parts/fasteners/CatalogueClass.h"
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
    double radius, length, depth, angle;
    int boreLast;
};

class CWheel : public CRodPart
{
    TV_DECLARE_DYNAMIC(CWheel)

public:
    CWheel() = default;
    explicit CWheel(CModel* model) : CRodPart(model) {}

    // The part record; a file of version 20 or older adds the third colour.
    void Serialize(CArchive& ar) override;
    int HasBoss() override { return GetBoss() ? 1 : 0; }
    // The boss holes, the class's other holes, the mesh's edge flags.
    void PlaceHoles() override;
    // The boss, the mesh in its placement, the holes.
    int DrawGeometry(CRenderState& state) override;

    virtual const SWheelBoss* GetBoss() { return nullptr; }
    virtual void PlaceOtherHoles() {}
    virtual CMesh* GetMesh() { return nullptr; }
    // The class's moves and turns before its mesh.
    virtual void PlaceMesh() {}

protected:
    void DrawWheelBoss(CRenderState& state);
    // A round virtual hole of kind 0 or 2 with no turn.
    void PlaceVirtualHole(int hole, double x, double y, double z, double thickness, int kind = 0);
};

#define TV_WHEEL(name, ...)                                                                                  \
    TV_DECLARE_CATALOGUE_CLASS(name, CWheel, double GetWeight() override;                                    \
                               double GetBoundingRadius() override; CMesh * GetMesh() override;              \
                               void PlaceMesh() override; __VA_ARGS__)

#define TV_WHEEL_BOSS const SWheelBoss* GetBoss() override;
#define TV_WHEEL_THIRD                                                                                       \
    int HasThirdColour() override                                                                            \
    {                                                                                                        \
        return 1;                                                                                            \
    }
#define TV_WHEEL_TURNED_FRAME                                                                                \
    int HasExtraTransform() override                                                                         \
    {                                                                                                        \
        return 1;                                                                                            \
    }                                                                                                        \
    void ApplyExtraTransform(CMatrixStack& stack) override;
#define TV_WHEEL_FASTENER std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;

TV_WHEEL(C019a, TV_WHEEL_BOSS TV_WHEEL_FASTENER)
TV_WHEEL(C132, TV_WHEEL_BOSS TV_WHEEL_THIRD)
TV_WHEEL(C185, TV_WHEEL_BOSS TV_WHEEL_THIRD TV_WHEEL_TURNED_FRAME)
TV_WHEEL(C185a, TV_WHEEL_BOSS TV_WHEEL_THIRD TV_WHEEL_TURNED_FRAME)
TV_WHEEL(C187_2, TV_WHEEL_BOSS TV_WHEEL_THIRD TV_WHEEL_TURNED_FRAME TV_WHEEL_FASTENER)
TV_WHEEL(
    C187b,
    TV_WHEEL_BOSS TV_WHEEL_THIRD TV_WHEEL_TURNED_FRAME TV_WHEEL_FASTENER void PlaceOtherHoles() override;
    double GetThickness() override { return 0.15625; })
TV_WHEEL(C187e, void PlaceOtherHoles() override;)
TV_WHEEL(C187g, void PlaceOtherHoles() override;)
TV_WHEEL(C187m, void PlaceOtherHoles() override;)
TV_WHEEL(C321, void PlaceOtherHoles() override; TV_WHEEL_TURNED_FRAME)
// Split steering wheel: a tri-axle bore, so no plain rod takes it; it keeps
// its angle when placed.
TV_WHEEL(
    C321a, void PlaceOtherHoles() override;
    TV_WHEEL_TURNED_FRAME int GetBoreKind() override { return 2; } void ApplyRandomSpin(CMatrixStack&)
        override {} double GetThickness() override { return 0.16666666666666666; })
TV_WHEEL(C331n, void PlaceOtherHoles() override; TV_WHEEL_TURNED_FRAME)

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
    const SWheelBoss* GetBoss() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
    int DrawGeometry(CRenderState& state) override;
    void DrawTreadBlocks(CRenderState& state);
    void DrawSpokes(CRenderState& state);
};
