/*
 * Declares the pulleys as one hierarchy split by how they are drawn, so that a catalogue class
 * supplies mainly its own figures and holes. A pressed pulley gives its sizes through GetShape and
 * has its outline built by CPressedPulley; a mesh pulley gives a mesh and a turn to the drawing in
 * CMeshPulley. The turned pulleys each declare a drawing of their own and have DrawSteps to share,
 * while the conical disc stands directly under CPulley. Boss, bore and companions are virtual
 * answers: a base sets the usual one and a class overrides it where it differs.
 */
#pragma once

#include "parts/fasteners/RodPart.h"

// The name alone is enough here, because GetMesh only returns a reference; code that uses the mesh
// needs the full class.
class CMesh;

// Pulleys: parts on a rod with a V-grooved rim for a belt, a ring or a tyre;
// their diameter sizes a belt engagement.
class CPulley : public CRodPart
{
    TV_DECLARE_DYNAMIC(CPulley)

public:
    // The rings and tyres a rim takes.
    enum ECompanions
    {
        // The values count from 0, so this one tests as false and kHalfInchRim is 5. A new value
        // put in between shifts those after it.
        kNoCompanions,
        kThreeInchRim,   // 142, 142b
        kTwoInchRim,     // 142a
        kInchAndHalfRim, // 142d
        kInchRim,        // 142c, 155
        kHalfInchRim,    // 142j, 452
    };

    CPulley() = default;
    explicit CPulley(CModel* model) : CRodPart(model) {}

    // Having a boss is the default. C020c, C021a, C022a, C023, the mesh pulleys and C187a answer 0
    // instead.
    int HasBoss() override { return 1; }
    // Goes from radius to diameter. A class whose GetRadius is worked out from GetDiameter must
    // override this one, or the two would call each other without end; the catalogue classes below
    // all have their own GetDiameter.
    double GetDiameter() override { return 2 * GetRadius(); }
    double GetBoundingRadius() override;
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    // Not pure, so a class that says nothing takes no ring or tyre. C187a relies on this.
    virtual ECompanions GetCompanions() { return kNoCompanions; }

    // A conical sheet ring of thickness d along z from radius r1 at z = 0 to
    // r2 at z = c.
    void DrawConicalRing(CRenderState& state, double r1, double r2, double c, double d, int slices);
};

// The sizes of a pressed pulley: a flat web between two conical rims, and
// its boss (length 0 for none).
struct SPressedPulley
{
    // A bossLength of 0 describes a pulley without a boss, and HasBoss answers the same question
    // separately. Neither declaration derives from the other, so keep them in agreement when a
    // boss is added or removed.
    double web, rim, halfWidth;
    int segments;
    double bossRadius, bossLength, h;
};

class CPressedPulley : public CPulley
{
    TV_DECLARE_DYNAMIC(CPressedPulley)

public:
    CPressedPulley() = default;
    explicit CPressedPulley(CModel* model) : CPulley(model) {}

    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    // Returned by reference, so the record must outlive the call: an override can hand out a
    // static or a member, but not a local. Being pure, it also keeps this base from being created
    // by itself.
    virtual const SPressedPulley& GetShape() = 0;

protected:
    void PlaceBoss();
    // Holes through the web (thickness 2t).
    void CutHole(int hole, double x, double y);
    // Needs no position, since the centre is given, but does need a radius; CutHole is the
    // reverse, with a position and no radius to choose.
    void CutCentre(int hole, double radius);
    // The four windows of the 2-inch pulleys from hole first on.
    void CutSmallWindows(int first);
};

class C019b : public CPressedPulley
{
    TV_DECLARE_SERIAL(C019b)

public:
    C019b() = default;
    explicit C019b(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    const SPressedPulley& GetShape() override;
    ECompanions GetCompanions() override { return kThreeInchRim; }
    // The unique_ptr makes the caller owner of the new screw, which is destroyed if the result is
    // dropped. Of the pulleys here, only this class and C019c replace the inherited screw.
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
};

class C019c : public CPressedPulley
{
    TV_DECLARE_SERIAL(C019c)

public:
    C019c() = default;
    explicit C019c(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    const SPressedPulley& GetShape() override;
    // Repeats the inherited answer, as C123 does, so a change of the default in CPulley would not
    // reach these two.
    ECompanions GetCompanions() override { return kNoCompanions; }
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
    // The eight windows between the rays of holes.
    void CutLargeWindows(int first);
};

class C020a : public CPressedPulley
{
    TV_DECLARE_SERIAL(C020a)

public:
    C020a() = default;
    explicit C020a(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    const SPressedPulley& GetShape() override;
    ECompanions GetCompanions() override { return kTwoInchRim; }
};

// Takes the same rings and tyres as C020a but has no boss, and adds its own way of inserting a
// screw.
class C020c : public CPressedPulley
{
    TV_DECLARE_SERIAL(C020c)

public:
    C020c() = default;
    explicit C020c(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    const SPressedPulley& GetShape() override;
    ECompanions GetCompanions() override { return kTwoInchRim; }
    int HasBoss() override { return 0; }
    // Overridden by two of the three pressed pulleys without a boss, this one and C021a; C022a
    // keeps the inherited insertion.
    int InsertIntoFreeHole(CView* view, CPart* screw, int n) override;
};

class C021 : public CPressedPulley
{
    TV_DECLARE_SERIAL(C021)

public:
    C021() = default;
    explicit C021(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    const SPressedPulley& GetShape() override;
    ECompanions GetCompanions() override { return kInchAndHalfRim; }
};

// Stands to C021 as C020c does to C020a: the same companions, no boss, and its own screw
// insertion.
class C021a : public CPressedPulley
{
    TV_DECLARE_SERIAL(C021a)

public:
    C021a() = default;
    explicit C021a(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    const SPressedPulley& GetShape() override;
    ECompanions GetCompanions() override { return kInchAndHalfRim; }
    int HasBoss() override { return 0; }
    int InsertIntoFreeHole(CView* view, CPart* screw, int n) override;
};

class C022 : public CPressedPulley
{
    TV_DECLARE_SERIAL(C022)

public:
    C022() = default;
    explicit C022(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    const SPressedPulley& GetShape() override;
    ECompanions GetCompanions() override { return kInchRim; }
};

class C022a : public CPressedPulley
{
    TV_DECLARE_SERIAL(C022a)

public:
    C022a() = default;
    explicit C022a(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    const SPressedPulley& GetShape() override;
    ECompanions GetCompanions() override { return kInchRim; }
    int HasBoss() override { return 0; }
    // The only pressed pulley that replaces the shared drawing. Its outline still comes from
    // CPressedPulley, so a change to the form drawn here has to agree with the outline built there
    // from GetShape.
    int DrawGeometry(CRenderState& state) override;
};

// Turned pulleys drawn from quadrics, 24 slices.
class CTurnedPulley : public CPulley
{
    // Leaves DrawGeometry to the derived classes, whose steps differ. Steps passed to DrawSteps
    // stack upwards from z = 0, so three of them reach 3 * 0.1875 = 0.5625.
    TV_DECLARE_DYNAMIC(CTurnedPulley)

public:
    CTurnedPulley() = default;
    explicit CTurnedPulley(CModel* model) : CPulley(model) {}

protected:
    // The grooved steps (outer radius, groove radius) from z = 0 up, 0.1875
    // each, with their end annuli to the bore and their silhouettes.
    void DrawSteps(CRenderState& state, std::initializer_list<std::pair<double, double>> steps);
};

class C023 : public CTurnedPulley
{
    TV_DECLARE_SERIAL(C023)

public:
    C023() = default;
    explicit C023(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    ECompanions GetCompanions() override { return kHalfInchRim; }
    // The one turned pulley without a boss; C023a and C123 keep the default of 1.
    int HasBoss() override { return 0; }
};

class C023a : public CTurnedPulley
{
    TV_DECLARE_SERIAL(C023a)

public:
    C023a() = default;
    explicit C023a(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    ECompanions GetCompanions() override { return kHalfInchRim; }
};

class C123 : public CTurnedPulley
{
    TV_DECLARE_SERIAL(C123)

public:
    C123() = default;
    explicit C123(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    ECompanions GetCompanions() override { return kNoCompanions; }
    // Goes with ApplyExtraTransform below: this announces the transform and that one applies it,
    // so override or remove them as a pair. C187a does the same.
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Pulleys drawn from meshes; the tri-axle ones keep their angle when placed.
class CMeshPulley : public CPulley
{
    TV_DECLARE_DYNAMIC(CMeshPulley)

public:
    CMeshPulley() = default;
    explicit CMeshPulley(CModel* model) : CPulley(model) {}

    // Answered once for the whole mesh family; none of the mesh classes below overrides it.
    int HasBoss() override { return 0; }
    int DrawGeometry(CRenderState& state) override;
    // Pure, unlike TurnMesh: a mesh pulley cannot do without a mesh, but may need no turn. The
    // reference must stay valid after the call.
    virtual CMesh& GetMesh() = 0;
    // The class's turns before the mesh.
    virtual void TurnMesh() {}
};

// The tri-axle pulleys: a tri-axle bore, no turn when placed.
class C021p3p : public CMeshPulley
{
    TV_DECLARE_SERIAL(C021p3p)

public:
    C021p3p() = default;
    explicit C021p3p(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    CMesh& GetMesh() override;
    void TurnMesh() override;
    ECompanions GetCompanions() override { return kInchAndHalfRim; }
    // Kind 2 marks the tri-axle bore. CRod::Accepts takes only parts of kind 0, so a plain round
    // rod refuses this pulley unless the rod's class overrides that test.
    int GetBoreKind() override { return 2; }
    // Deliberately empty: the matrix stack is left as it came, so the bore keeps its angle instead
    // of being spun at random.
    void ApplyRandomSpin(CMatrixStack&) override {}
};

class C022b3p : public CMeshPulley
{
    TV_DECLARE_SERIAL(C022b3p)

public:
    C022b3p() = default;
    explicit C022b3p(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    CMesh& GetMesh() override;
    void TurnMesh() override;
    ECompanions GetCompanions() override { return kInchRim; }
    int GetBoreKind() override { return 2; }
    void ApplyRandomSpin(CMatrixStack&) override {}
};

// Answers the companion, bore and spin questions exactly as C022b3p does; the two can differ in
// their figures, holes, mesh and turn.
class C022c3p : public CMeshPulley
{
    TV_DECLARE_SERIAL(C022c3p)

public:
    C022c3p() = default;
    explicit C022c3p(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    CMesh& GetMesh() override;
    void TurnMesh() override;
    ECompanions GetCompanions() override { return kInchRim; }
    int GetBoreKind() override { return 2; }
    void ApplyRandomSpin(CMatrixStack&) override {}
};

class C023b3p : public CMeshPulley
{
    TV_DECLARE_SERIAL(C023b3p)

public:
    C023b3p() = default;
    explicit C023b3p(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    CMesh& GetMesh() override;
    void TurnMesh() override;
    ECompanions GetCompanions() override { return kHalfInchRim; }
    int GetBoreKind() override { return 2; }
    void ApplyRandomSpin(CMatrixStack&) override {}
};

// The one mesh pulley that overrides neither GetBoreKind nor ApplyRandomSpin, so it keeps the
// inherited bore and spin where the tri-axle classes replace both.
class C023b : public CMeshPulley
{
    TV_DECLARE_SERIAL(C023b)

public:
    C023b() = default;
    explicit C023b(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    CMesh& GetMesh() override;
    void TurnMesh() override;
    ECompanions GetCompanions() override { return kHalfInchRim; }
};

// Conical disc: one conical sheet round a small flat centre.
class C187a : public CPulley
{
    TV_DECLARE_SERIAL(C187a)

public:
    C187a() = default;
    explicit C187a(CModel* model);
    int GetCatalogueIndex() override;
    double GetDiameter() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int HasBoss() override { return 0; }
    // A fixed figure, not worked out from GetDiameter, so a change to the disc's size must be
    // carried over here by hand.
    double GetBoundingRadius() override { return 2.0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    // With CPulley as its direct base, the disc gets nothing from GetShape or a mesh and declares
    // both its outline and its drawing; the two must describe the same cone.
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
};
