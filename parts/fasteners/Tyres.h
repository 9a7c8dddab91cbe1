#pragma once

#include "framework/Triplet.h"
#include "framework/UnbendablePart.h"
#include "parts/fasteners/CatalogueClass.h"

#include <initializer_list>
#include <vector>

class CMesh;

// Rubber rings and tyres: fitted round the rim of a host part, never
// threaded onto a rod (bore kind 4, which no rod, bolt or screw takes).

// Takes the host's frame, moved by d along its axis, when the host is one of
// the indices; answers whether it did.
int MountTyre(CPart& tyre, CPart* host, std::initializer_list<int> hosts, double d);

// A torus of round section drawn as a stack of cones from a seven-point
// half section.
class CRubberRing : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CRubberRing)

public:
    CRubberRing() = default;
    explicit CRubberRing(CModel* model) : CUnbendablePart(model) {}

    int GetBoreKind() override { return 4; }
    double GetRadius() override = 0;
    virtual double GetSectionRadius() = 0;
    double GetBoundingRadius() override;
    // Builds the section (appending to what is there); makes no hole.
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;

    const std::vector<CTriplet>& GetProfile() const { return m_profile; }

protected:
    // Rings and motor tyres: their set-up with a model.
    void SetUp(CModel* model);

    std::vector<CTriplet> m_profile;
};

// Motor tyres: the ring with bead walls inside and tread blocks outside.
class CTyre : public CRubberRing
{
    TV_DECLARE_DYNAMIC(CTyre)

public:
    CTyre() = default;
    explicit CTyre(CModel* model) : CRubberRing(model) {}

    virtual double GetOuterSideRadius() = 0;
    virtual double GetMidRadius() = 0;
    virtual double GetSideOffset() = 0;
    virtual void DrawSidewalls(CRenderState& state);
    virtual CTriplet* GetTreadProfile(CTriplet* points) = 0;
    virtual int GetSegmentCount() = 0;
    virtual void DrawTread(CRenderState& state);

    int DrawGeometry(CRenderState& state) override;
    // The blocks' end faces: the tyre's colour in real colours, the outline
    // colour otherwise; nothing on an outline or see-through drawing.
    int ApplySideMaterial(CRenderState& state) override;
};

#define TV_RING(name, radius, section, weight)                                                               \
    TV_DECLARE_CATALOGUE_CLASS(                                                                              \
        name, CRubberRing,                                                                                   \
        double GetRadius() override { return radius; } double GetSectionRadius() override {                  \
            return section;                                                                                  \
        } double GetWeight() override { return weight; } int MountOn(CPart* part) override;)

TV_RING(C142, 1.65625 - GetSectionRadius(), 0.140625, 4.0)
TV_RING(C155, 0.53125, 0.078125, 1.7142857142857142)

#define TV_MOTOR_TYRE(name, radius, section, outerSide, mid, offset, blocks, weight)                         \
    TV_DECLARE_CATALOGUE_CLASS(                                                                              \
        name, CTyre,                                                                                         \
        double GetRadius() override { return radius; } double GetSectionRadius() override {                  \
            return section;                                                                                  \
        } double GetOuterSideRadius() override { return outerSide; } double GetMidRadius() override {        \
            return mid;                                                                                      \
        } double GetSideOffset() override { return offset; } int GetSegmentCount()                           \
            override { return blocks; } double GetWeight()                                                   \
                override { return weight; } CTriplet* GetTreadProfile(CTriplet* points) override;            \
        int MountOn(CPart* part) override;)

TV_MOTOR_TYRE(C142a, 1.25, 0.25, 1.0234375, 0.90625, 0.0625, 60, 41.5)
TV_MOTOR_TYRE(C142b, 1.7553191489361706, 0.35106382978723405, 1.4700797872340425, 1.4042553191489362, 0.0625,
              60, 138.375)
TV_MOTOR_TYRE(C142c, 0.625, 0.125, 0.51171875, 0.40625, 0.046875, 36, 5.666666666666667)
TV_MOTOR_TYRE(C142d, 0.9042553191489363, 0.18085106382978725, 0.757313829787234, 0.723404255319149, 0.0625,
              40, 138.375)

// Tyre for the geared hub: a ring class with no section, drawn from its mesh.
class Ca045 : public CRubberRing
{
    TV_DECLARE_SERIAL(Ca045)

public:
    Ca045() = default;
    explicit Ca045(CModel* model);
    int GetCatalogueIndex() override;
    double GetRadius() override { return 0.0; }
    double GetSectionRadius() override { return 0.0; }
    double GetWeight() override { return 13.0; }
    double GetBoundingRadius() override { return 3.0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int MountOn(CPart* part) override;
};

// Tyres drawn from meshes.
class CMeshTyre : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CMeshTyre)

public:
    CMeshTyre() = default;
    explicit CMeshTyre(CModel* model) : CUnbendablePart(model) {}

    int GetBoreKind() override { return 4; }
    double GetWeight() override { return 3.0; }
    double GetBoundingRadius() override { return 1.0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    virtual CMesh& GetMesh() = 0;
    // The class's moves and turns before the mesh.
    virtual void PlaceMesh() {}
};

#define TV_MESH_TYRE(name, ...)                                                                              \
    TV_DECLARE_CATALOGUE_CLASS(name, CMeshTyre, CMesh& GetMesh() override;                                   \
                               int MountOn(CPart* part) override; __VA_ARGS__)

TV_MESH_TYRE(C142j, void PlaceMesh() override;)
TV_MESH_TYRE(C142l, void PlaceMesh() override;)
TV_MESH_TYRE(C142m, void PlaceMesh() override;)
TV_MESH_TYRE(
    C142r, double GetWeight() override { return 5.0; } double GetBoundingRadius() override { return 2.5; })
TV_MESH_TYRE(
    C452, double GetBoundingRadius() override { return 1.5; } int DrawGeometry(CRenderState& state) override;)
