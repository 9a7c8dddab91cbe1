#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/fasteners/RodPart.h"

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
        kNoCompanions,
        kThreeInchRim,   // 142, 142b
        kTwoInchRim,     // 142a
        kInchAndHalfRim, // 142d
        kInchRim,        // 142c, 155
        kHalfInchRim,    // 142j, 452
    };

    CPulley() = default;
    explicit CPulley(CModel* model) : CRodPart(model) {}

    int HasBoss() override { return 1; }
    double GetDiameter() override { return 2 * GetRadius(); }
    double GetBoundingRadius() override;
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    virtual ECompanions GetCompanions() { return kNoCompanions; }

    // A conical sheet ring of thickness d along z from radius r1 at z = 0 to
    // r2 at z = c.
    void DrawConicalRing(CRenderState& state, double r1, double r2, double c, double d, int slices);
};

// The sizes of a pressed pulley: a flat web between two conical rims, and
// its boss (length 0 for none).
struct SPressedPulley
{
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
    virtual const SPressedPulley& GetShape() = 0;

protected:
    void PlaceBoss();
    // Holes through the web (thickness 2t).
    void CutHole(int hole, double x, double y);
    void CutCentre(int hole, double radius);
    // The four windows of the 2-inch pulleys from hole first on.
    void CutSmallWindows(int first);
};

#define TV_PULLEY_MEMBERS(name, base)                                                                        \
    TV_DECLARE_SERIAL(name)                                                                                  \
                                                                                                             \
public:                                                                                                      \
    name() = default;                                                                                        \
    explicit name(CModel* model);                                                                            \
    int GetCatalogueIndex() override;                                                                        \
    double GetDiameter() override;                                                                           \
    double GetThickness() override;                                                                          \
    double GetWeight() override;                                                                             \
    void PlaceHoles() override;

#define TV_PRESSED_PULLEY(name, companions, ...)                                                             \
    class name : public CPressedPulley                                                                       \
    {                                                                                                        \
        TV_PULLEY_MEMBERS(name, CPressedPulley)                                                              \
        const SPressedPulley& GetShape() override;                                                           \
        ECompanions GetCompanions() override { return companions; }                                          \
        __VA_ARGS__                                                                                          \
    };

TV_PRESSED_PULLEY(C019b, kThreeInchRim, std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;)
TV_PRESSED_PULLEY(C019c, kNoCompanions, std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
                  // The eight windows between the rays of holes.
                  void CutLargeWindows(int first);)
TV_PRESSED_PULLEY(C020a, kTwoInchRim)
TV_PRESSED_PULLEY(
    C020c, kTwoInchRim,
    int HasBoss() override { return 0; } int InsertIntoFreeHole(CView* view, CPart* screw, int n) override;)
TV_PRESSED_PULLEY(C021, kInchAndHalfRim)
TV_PRESSED_PULLEY(
    C021a, kInchAndHalfRim,
    int HasBoss() override { return 0; } int InsertIntoFreeHole(CView* view, CPart* screw, int n) override;)
TV_PRESSED_PULLEY(C022, kInchRim)
TV_PRESSED_PULLEY(
    C022a, kInchRim, int HasBoss() override { return 0; } int DrawGeometry(CRenderState& state) override;)

// Turned pulleys drawn from quadrics, 24 slices.
class CTurnedPulley : public CPulley
{
    TV_DECLARE_DYNAMIC(CTurnedPulley)

public:
    CTurnedPulley() = default;
    explicit CTurnedPulley(CModel* model) : CPulley(model) {}

protected:
    // The grooved steps (outer radius, groove radius) from z = 0 up, 0.1875
    // each, with their end annuli to the bore and their silhouettes.
    void DrawSteps(CRenderState& state, std::initializer_list<std::pair<double, double>> steps);
};

#define TV_TURNED_PULLEY(name, companions, ...)                                                              \
    class name : public CTurnedPulley                                                                        \
    {                                                                                                        \
        TV_PULLEY_MEMBERS(name, CTurnedPulley)                                                               \
        int DrawGeometry(CRenderState& state) override;                                                      \
        ECompanions GetCompanions() override { return companions; }                                          \
        __VA_ARGS__                                                                                          \
    };

TV_TURNED_PULLEY(
    C023, kHalfInchRim, int HasBoss() override { return 0; })
TV_TURNED_PULLEY(C023a, kHalfInchRim)
TV_TURNED_PULLEY(
    C123, kNoCompanions,
    int HasExtraTransform() override { return 1; } void ApplyExtraTransform(CMatrixStack& stack) override;)

// Pulleys drawn from meshes; the tri-axle ones keep their angle when placed.
class CMeshPulley : public CPulley
{
    TV_DECLARE_DYNAMIC(CMeshPulley)

public:
    CMeshPulley() = default;
    explicit CMeshPulley(CModel* model) : CPulley(model) {}

    int HasBoss() override { return 0; }
    int DrawGeometry(CRenderState& state) override;
    virtual CMesh& GetMesh() = 0;
    // The class's turns before the mesh.
    virtual void TurnMesh() {}
};

#define TV_MESH_PULLEY(name, companions, ...)                                                                \
    class name : public CMeshPulley                                                                          \
    {                                                                                                        \
        TV_PULLEY_MEMBERS(name, CMeshPulley)                                                                 \
        CMesh& GetMesh() override;                                                                           \
        void TurnMesh() override;                                                                            \
        ECompanions GetCompanions() override { return companions; }                                          \
        __VA_ARGS__                                                                                          \
    };

// The tri-axle pulleys: a tri-axle bore, no turn when placed.
#define TV_TRI_AXLE_PULLEY(name, companions)                                                                 \
    TV_MESH_PULLEY(                                                                                          \
        name, companions,                                                                                    \
        int GetBoreKind() override { return 2; } void ApplyRandomSpin(CMatrixStack&) override{})

TV_TRI_AXLE_PULLEY(C021p3p, kInchAndHalfRim)
TV_TRI_AXLE_PULLEY(C022b3p, kInchRim)
TV_TRI_AXLE_PULLEY(C022c3p, kInchRim)
TV_TRI_AXLE_PULLEY(C023b3p, kHalfInchRim)
TV_MESH_PULLEY(C023b, kHalfInchRim)

// Conical disc: one conical sheet round a small flat centre.
class C187a : public CPulley
{
    TV_PULLEY_MEMBERS(C187a, CPulley)
    int HasBoss() override { return 0; }
    double GetBoundingRadius() override { return 2.0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
};
