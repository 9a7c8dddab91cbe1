/*
 * Declares rings and tyres by how they are drawn: from a computed section, from a section plus
 * tread and walls, or from a mesh. The concrete classes supply the figures and the mounting, and
 * the shared bases ask for the figures through virtual calls. A ring's rubber reaches from
 * GetRadius() - GetSectionRadius() to GetRadius() + GetSectionRadius(). The section is stored when
 * PlaceHoles() runs, while tread and wall figures are asked for at each drawing.
 */
#pragma once

#include "framework/Triplet.h"
#include "framework/UnbendablePart.h"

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
    // Does not build the section: the radii are still pure virtual at this point, so SetUp() is
    // left for the leaf.
    explicit CRubberRing(CModel* model) : CUnbendablePart(model) {}

    int GetBoreKind() override { return 4; }
    // Distance from the axis to the centre of the round section, not to the outer edge.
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

    // Points hold x = 0, the distance from the axis in y and the offset from the mid-plane in z,
    // ordered from outer edge to inner edge.
    std::vector<CTriplet> m_profile;
};

// Motor tyres: the ring with bead walls inside and tread blocks outside.
class CTyre : public CRubberRing
{
    TV_DECLARE_DYNAMIC(CTyre)

public:
    CTyre() = default;
    explicit CTyre(CModel* model) : CRubberRing(model) {}

    // The walls are two cones from this radius at plus and minus GetSideOffset() to GetMidRadius()
    // at the mid-plane.
    virtual double GetOuterSideRadius() = 0;
    virtual double GetMidRadius() = 0;
    virtual double GetSideOffset() = 0;
    virtual void DrawSidewalls(CRenderState& state);
    // Must fill all three points: DrawTread() passes an array of three and ignores the returned
    // pointer. It mirrors x to give the block its width, and takes y as the distance outwards and
    // z as the distance sideways.
    virtual CTriplet* GetTreadProfile(CTriplet* points) = 0;
    // Blocks per side, so 60 gives 120 in all. Zero draws no tread.
    virtual int GetSegmentCount() = 0;
    virtual void DrawTread(CRenderState& state);

    int DrawGeometry(CRenderState& state) override;
    // The blocks' end faces: the tyre's colour in real colours, the outline
    // colour otherwise; nothing on an outline or see-through drawing.
    int ApplySideMaterial(CRenderState& state) override;
};

class C142 : public CRubberRing
{
    TV_DECLARE_SERIAL(C142)

public:
    C142() = default;
    explicit C142(CModel* model);
    ~C142() override = default;
    int GetCatalogueIndex() override;
    // Worked back from the outer edge: 1.65625 - 0.140625 = 1.515625, so the ring ends at 1.65625
    // whatever the section.
    double GetRadius() override { return 1.65625 - GetSectionRadius(); }
    double GetSectionRadius() override { return 0.140625; }
    double GetWeight() override { return 4.0; }
    int MountOn(CPart* part) override;
};

class C155 : public CRubberRing
{
    TV_DECLARE_SERIAL(C155)

public:
    C155() = default;
    explicit C155(CModel* model);
    ~C155() override = default;
    int GetCatalogueIndex() override;
    // The rubber spans 0.453125 to 0.609375 from the axis.
    double GetRadius() override { return 0.53125; }
    double GetSectionRadius() override { return 0.078125; }
    double GetWeight() override { return 1.7142857142857142; }
    int MountOn(CPart* part) override;
};

class C142a : public CTyre
{
    TV_DECLARE_SERIAL(C142a)

public:
    C142a() = default;
    explicit C142a(CModel* model);
    ~C142a() override = default;
    int GetCatalogueIndex() override;
    double GetRadius() override { return 1.25; }
    double GetSectionRadius() override { return 0.25; }
    // The wall's edge is sunk in the rubber: at offset 0.0625 the drawn section's inner side is at
    // about 1.0167, below 1.0234375, so the two meet without a gap.
    double GetOuterSideRadius() override { return 1.0234375; }
    double GetMidRadius() override { return 0.90625; }
    double GetSideOffset() override { return 0.0625; }
    int GetSegmentCount() override { return 60; }
    double GetWeight() override { return 41.5; }
    CTriplet* GetTreadProfile(CTriplet* points) override;
    int MountOn(CPart* part) override;
};

class C142b : public CTyre
{
    TV_DECLARE_SERIAL(C142b)

public:
    C142b() = default;
    explicit C142b(CModel* model);
    ~C142b() override = default;
    int GetCatalogueIndex() override;
    // Five times the section radius, as in the other three motor tyres; the outer edge is then six
    // section radii out, about 2.1064.
    double GetRadius() override { return 1.7553191489361706; }
    double GetSectionRadius() override { return 0.35106382978723405; }
    double GetOuterSideRadius() override { return 1.4700797872340425; }
    double GetMidRadius() override { return 1.4042553191489362; }
    double GetSideOffset() override { return 0.0625; }
    int GetSegmentCount() override { return 60; }
    double GetWeight() override { return 138.375; }
    CTriplet* GetTreadProfile(CTriplet* points) override;
    int MountOn(CPart* part) override;
};

class C142c : public CTyre
{
    TV_DECLARE_SERIAL(C142c)

public:
    C142c() = default;
    explicit C142c(CModel* model);
    ~C142c() override = default;
    int GetCatalogueIndex() override;
    double GetRadius() override { return 0.625; }
    double GetSectionRadius() override { return 0.125; }
    double GetOuterSideRadius() override { return 0.51171875; }
    double GetMidRadius() override { return 0.40625; }
    double GetSideOffset() override { return 0.046875; }
    // Blocks 10 degrees apart, against 6 for the tyres with 60.
    int GetSegmentCount() override { return 36; }
    double GetWeight() override { return 5.666666666666667; }
    CTriplet* GetTreadProfile(CTriplet* points) override;
    int MountOn(CPart* part) override;
};

class C142d : public CTyre
{
    TV_DECLARE_SERIAL(C142d)

public:
    C142d() = default;
    explicit C142d(CModel* model);
    ~C142d() override = default;
    int GetCatalogueIndex() override;
    double GetRadius() override { return 0.9042553191489363; }
    double GetSectionRadius() override { return 0.18085106382978725; }
    double GetOuterSideRadius() override { return 0.757313829787234; }
    double GetMidRadius() override { return 0.723404255319149; }
    double GetSideOffset() override { return 0.0625; }
    int GetSegmentCount() override { return 40; }
    double GetWeight() override { return 138.375; }
    CTriplet* GetTreadProfile(CTriplet* points) override;
    int MountOn(CPart* part) override;
};

// Tyre for the geared hub: a ring class with no section, drawn from its mesh.
class Ca045 : public CRubberRing
{
    TV_DECLARE_SERIAL(Ca045)

public:
    Ca045() = default;
    explicit Ca045(CModel* model);
    int GetCatalogueIndex() override;
    // Zero radii would make every section point coincide, so PlaceHoles() and DrawGeometry() are
    // both overridden, and the bounding radius is fixed because the inherited formula would give
    // 0.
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
    // A default for the family; a bigger mesh needs its own override, as C142r has with 2.5.
    double GetBoundingRadius() override { return 1.0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // Returned by reference, so PlaceHoles() and DrawGeometry() use it without a null check.
    virtual CMesh& GetMesh() = 0;
    // The class's moves and turns before the mesh.
    virtual void PlaceMesh() {}
};

class C142j : public CMeshTyre
{
    TV_DECLARE_SERIAL(C142j)

public:
    C142j() = default;
    explicit C142j(CModel* model);
    ~C142j() override = default;
    int GetCatalogueIndex() override;
    CMesh& GetMesh() override;
    int MountOn(CPart* part) override;
    void PlaceMesh() override;
};

class C142l : public CMeshTyre
{
    TV_DECLARE_SERIAL(C142l)

public:
    C142l() = default;
    explicit C142l(CModel* model);
    ~C142l() override = default;
    int GetCatalogueIndex() override;
    CMesh& GetMesh() override;
    int MountOn(CPart* part) override;
    void PlaceMesh() override;
};

class C142m : public CMeshTyre
{
    TV_DECLARE_SERIAL(C142m)

public:
    C142m() = default;
    explicit C142m(CModel* model);
    ~C142m() override = default;
    int GetCatalogueIndex() override;
    CMesh& GetMesh() override;
    int MountOn(CPart* part) override;
    void PlaceMesh() override;
};

// No PlaceMesh() here, so the mesh is drawn where the part stands.
class C142r : public CMeshTyre
{
    TV_DECLARE_SERIAL(C142r)

public:
    C142r() = default;
    explicit C142r(CModel* model);
    ~C142r() override = default;
    int GetCatalogueIndex() override;
    CMesh& GetMesh() override;
    int MountOn(CPart* part) override;
    double GetWeight() override { return 5.0; }
    double GetBoundingRadius() override { return 2.5; }
};

class C452 : public CMeshTyre
{
    TV_DECLARE_SERIAL(C452)

public:
    C452() = default;
    explicit C452(CModel* model);
    ~C452() override = default;
    int GetCatalogueIndex() override;
    CMesh& GetMesh() override;
    int MountOn(CPart* part) override;
    double GetBoundingRadius() override { return 1.5; }
    // Replaces the shared drawing, so PlaceMesh() takes effect only if this override calls it.
    int DrawGeometry(CRenderState& state) override;
};
