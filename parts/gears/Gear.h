#pragma once

#include "parts/fasteners/RodPart.h"

#include "framework/Triplet.h"

#include <optional>

struct CRuntimeClass;

// Where another part stands in a part's own frame: inverse(M_this) x M_other,
// its rotation angles (radians) and its translation.
struct SPartPlacement
{
    float matrix[16];
    double ax = 0.0;
    double ay = 0.0;
    CTriplet position;
};
SPartPlacement PlacementOf(CPart& other, CPart& self);

// Whether a part that turns passes its turn to `other`: another part, of a
// unit, turned (kind 0, a translation, turns nothing).
int TurnsPartner(const CPart& self, const CPart* other, const CUnit* otherUnit, int kind);

// What every toothed part answers before its geometry is asked: an explicit
// engagement's ratio, or 0 when the pair cannot engage at all; empty when the
// geometry decides.
std::optional<double> SettledMotionRatio(CPart& self, CView* view, CUnit* ownUnit, CPart* other,
                                         CUnit* otherUnit, int kind, int* outKind);

// A toothed wheel on an axle, turning with it: a flat disc with triangular
// teeth round the z axis, the first tip on +x. Gears on parallel axes whose
// tip circles and faces overlap pass rotation on in the ratio of their teeth.
class CGear : public CRodPart
{
    TV_DECLARE_DYNAMIC(CGear)

public:
    static constexpr double kTeethPerInch = 38.0;
    static constexpr double kToothDepth = 0.05;

    CGear() = default;
    explicit CGear(CModel* model) : CRodPart(model) {}
    ~CGear() override = default;

    virtual int GetGearTeeth() = 0;
    virtual double GetTipRadius();
    virtual double GetRootRadius();

    double GetThickness() override { return 0.064; }
    int GetTeethCount() override { return GetGearTeeth(); }
    double GetBoundingRadius() override;
    int HasBoss() override { return 1; }
    int IsFlatShaded() override { return 1; }
    int ApplySideMaterial(CRenderState& state) override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;
    int CanEngage(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                  int* outKind) override;
    // Drawn from the class's constants alone: identical gears share it.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }

    // The zig-zag of the teeth, tips on even points from angle 0; the top
    // ring turned by `turn` radians against the bottom ring.
    void BuildToothOutline(COutline& outline, CPointArray& normals, double turn);
    // The toothed disc alone, as the families draw it under their bosses.
    void DrawToothedDisc(CRenderState& state);
    // The spur-gear test of the pair and its signed tooth ratio, without the
    // engagements and the partner's family: parallel axes, tip circles and
    // faces overlapping.
    double SpurMeshRatio(CView* view, CUnit* ownUnit, CGear& other, CUnit* otherUnit);

    // Families whose parts answer the meshing themselves when a gear asks
    // about them: the gear asks the partner and inverts its answer.
    static void AddMeshingDelegate(const CRuntimeClass* cls);
    static bool IsMeshingDelegate(const CPart& part);
};

// The family of toothed wheels that mesh only with one another; gears refuse
// them and they refuse gears.
class CSprocketGear : public CGear
{
    TV_DECLARE_DYNAMIC(CSprocketGear)

public:
    CSprocketGear() = default;
    explicit CSprocketGear(CModel* model) : CGear(model) {}
    ~CSprocketGear() override = default;

    double GetThickness() override { return 0.0625; }
    double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind) override;
};

// The zig-zag of n teeth round the z axis with thickness t: tips on even
// points from angle 0, roots half a pitch on, the top ring turned by `turn`
// radians against the bottom ring; closed.
void BuildToothRing(COutline& outline, CPointArray& normals, int n, double tip, double root, double t,
                    double turn);
// In outline style: a line across the faces at every second point of the
// outline from `first`, below `end`.
void DrawLinesAcross(CPart& part, CRenderState& state, const COutline& outline, size_t first, size_t end);

// The other part's answer for the reversed pair, inverted; 0 stays 0.
double InvertedAnswerOf(CPart& other, CView* view, CUnit* ownUnit, CPart& self, CUnit* otherUnit, int kind,
                        int* outKind);
