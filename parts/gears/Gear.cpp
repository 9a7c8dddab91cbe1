/*
 * Builds and draws the toothed disc of spur gears and decides whether and how fast one turns
 * another part. GetMotionRatio asks in a fixed order: the common engagement test, the registered
 * delegate classes, the sprocket match, and last the spur geometry. A ratio of 0 means no drive
 * throughout. The delegate list is shared by all gears, so a class must be registered before its
 * parts are asked about.
 */
#include "parts/gears/Gear.h"

#include "framework/Geometry.h"
#include "framework/RenderState.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

TV_IMPLEMENT_DYNAMIC(CGear, CRodPart)
TV_IMPLEMENT_DYNAMIC(CSprocketGear, CGear)

namespace
{

std::vector<const CRuntimeClass*>& MeshingDelegates()
{
    // Created on first use, so classes may register from static initialisers in any order.
    static std::vector<const CRuntimeClass*> delegates;
    return delegates;
}

} // namespace

// Gives the place of `other` as seen from `self`: the callers read x and y as offsets across
// self's axis and z as the offset along it. Swapping the arguments changes the frame.
SPartPlacement PlacementOf(CPart& other, CPart& self)
{
    SPartPlacement placement;
    float own[16], others[16];
    self.GetMatrix(own);
    other.GetMatrix(others);
    MultiplyInverse(own, others, placement.matrix);
    CTriplet angles;
    GetMatrixAngles(placement.matrix, angles);
    placement.ax = angles.x;
    placement.ay = angles.y;
    GetMatrixPosition(placement.matrix, placement.position);
    return placement;
}

double InvertedAnswerOf(CPart& other, CView* view, CUnit* ownUnit, CPart& self, CUnit* otherUnit, int kind,
                        int* outKind)
{
    // The roles and units are swapped for the call, so the answer is turned round: 2 becomes 0.5.
    // A 0 stays 0 and is never divided by.
    const double ratio = other.GetMotionRatio(view, otherUnit, &self, ownUnit, kind, outKind);
    return ratio == 0.0 ? 0.0 : 1.0 / ratio;
}

double CGear::GetTipRadius()
{
    // The tips stand half a tooth depth outside the pitch circle and the roots half a depth
    // inside.
    return (GetGearTeeth() / kTeethPerInch + kToothDepth) / 2;
}

double CGear::GetRootRadius()
{
    // Calls the virtual GetTipRadius, so overriding the tip moves the root with it.
    return GetTipRadius() - kToothDepth;
}

double CGear::GetBoundingRadius()
{
    return 1.1 * std::hypot(2 * GetTipRadius(), GetThickness() + 0.375);
}

int CGear::ApplySideMaterial(CRenderState& state)
{
    return ApplyMainMaterial(state);
}

void CGear::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildToothOutline(outline, normals, 0);
}

void CGear::BuildToothOutline(COutline& outline, CPointArray& normals, double turn)
{
    BuildToothRing(outline, normals, GetGearTeeth(), GetTipRadius(), GetRootRadius(), GetThickness(), turn);
}

void BuildToothRing(COutline& outline, CPointArray& normals, int n, double tip, double root, double t,
                    double turn)
{
    if (n <= 0)
        return;
    const double step = 2 * std::numbers::pi / n;
    const double half = step / 2;
    // The angle between a flank and the radius, from half a tooth pitch at the root and the tooth
    // depth. With 50 teeth, root 0.1796875 and depth 0.0078125 it is about 55 degrees. Each point
    // gets the normal of the flank that follows it.
    const double flank = std::atan2(root * std::numbers::pi / n, tip - root);
    outline.Reserve(2 * size_t(n) + 1);
    // Stopping half a step early keeps rounding from adding a tooth: with 50 teeth the last start
    // is 49 steps, the limit 49.5.
    for (double a = 0; a < 2 * std::numbers::pi - half; a += step)
    {
        const double tipNormal = a + std::numbers::pi / 2 - flank;
        // Each point is given twice, with and without `turn`; for a turn of 0 the two agree.
        AddOutlinePoint(tip * std::cos(a + turn), tip * std::sin(a + turn), t, std::cos(tipNormal),
                        std::sin(tipNormal), 0, outline, normals, tip * std::cos(a), tip * std::sin(a));
        const double b = a + half;
        const double rootNormal = b - std::numbers::pi / 2 + flank;
        AddOutlinePoint(root * std::cos(b + turn), root * std::sin(b + turn), t, std::cos(rootNormal),
                        std::sin(rootNormal), 0, outline, normals, root * std::cos(b), root * std::sin(b));
    }
    CloseOutline(outline, normals);
}

void DrawLinesAcross(CPart& part, CRenderState& state, const COutline& outline, size_t first, size_t end)
{
    if (!part.ApplyOutlineStyle(state) || outline.GetSize() != outline.m_bottom.size())
        return;
    end = std::min(end, outline.GetSize());
    if (first >= end)
        return;
    glBegin(GL_LINES);
    // A tooth ring alternates tip and root, so from an even `first` the step of 2 meets the tips.
    for (size_t i = first; i < end; i += 2)
    {
        glVertex3dv(outline.m_top[i].data());
        glVertex3dv(outline.m_bottom[i].data());
    }
    glEnd();
    CPart::EndPrimitiveRun();
}

void CGear::DrawToothedDisc(CRenderState& state)
{
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    DrawOutlineBody(state, outline, normals, 1);
    // A line across the face at every tip.
    DrawLinesAcross(*this, state, outline, 0, outline.GetSize());
}

int CGear::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    DrawToothedDisc(state);
    return 1;
}

int TurnsPartner(const CPart& self, const CPart* other, const CUnit* otherUnit, int kind)
{
    // A part never turns itself, and kind 0 is passed on to nobody.
    return other && other != &self && kind != 0 && otherUnit ? 1 : 0;
}

std::optional<double> SettledMotionRatio(CPart& self, CView* view, CUnit* ownUnit, CPart* other,
                                         CUnit* otherUnit, int kind, int* outKind)
{
    // The base version is named outright, since the virtual one would lead back here. Nonzero is a
    // final ratio, 0.0 a final refusal, and nullopt tells the caller to test the geometry.
    const double engaged = self.CPart::GetMotionRatio(view, ownUnit, other, otherUnit, kind, outKind);
    if (engaged != 0.0)
        return engaged;
    if (!self.CanEngage(view, ownUnit, other, otherUnit, kind, outKind))
        return 0.0;
    return std::nullopt;
}

int CGear::CanEngage(CView*, CUnit*, CPart* other, CUnit* otherUnit, int kind, int*)
{
    return TurnsPartner(*this, other, otherUnit, kind);
}

void CGear::AddMeshingDelegate(const CRuntimeClass* cls)
{
    auto& delegates = MeshingDelegates();
    // Null and repeated classes are ignored, so registering twice does no harm.
    if (cls && std::find(delegates.begin(), delegates.end(), cls) == delegates.end())
        delegates.push_back(cls);
}

bool CGear::IsMeshingDelegate(const CPart& part)
{
    for (const CRuntimeClass* cls : MeshingDelegates())
        if (part.IsKindOf(cls))
            return true;
    return false;
}

double CGear::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                             int* outKind)
{
    if (const std::optional<double> settled =
            SettledMotionRatio(*this, view, ownUnit, other, otherUnit, kind, outKind))
        return *settled;
    // Asked before the cast below because a delegate need not be a CGear. It must answer by
    // itself: handing the question back to this gear would go round for ever.
    if (IsMeshingDelegate(*other))
        return InvertedAnswerOf(*other, view, ownUnit, *this, otherUnit, kind, outKind);
    const CRuntimeClass* sprocket = TV_RUNTIME_CLASS(CSprocketGear);
    // A sprocket and a plain gear never mesh, whichever of them is asked.
    if (IsKindOf(sprocket) != other->IsKindOf(sprocket))
        return 0.0;
    auto* gear = dynamic_cast<CGear*>(other);
    if (!gear)
        return 0.0;
    return SpurMeshRatio(view, ownUnit, *gear, otherUnit);
}

double CGear::SpurMeshRatio(CView* view, CUnit* ownUnit, CGear& other, CUnit* otherUnit)
{
    const SPartPlacement placement = PlacementOf(other, *this);
    // The axes must be parallel within about 0.57 degrees; the sine also lets a gear turned over
    // by 180 degrees pass.
    if (std::fabs(std::sin(placement.ax)) > 0.01 || std::fabs(std::sin(placement.ay)) > 0.01)
        return 0.0;
    const double x = placement.position.x;
    const double y = placement.position.y;
    const double z = placement.position.z;
    const double reach = GetTipRadius() + other.GetTipRadius();
    if (x * x + y * y > reach * reach)
        return 0.0;
    // The faces must overlap or touch: two gears 0.25 thick may be up to 0.25 apart along the
    // axis.
    if (std::fabs(z) > (GetThickness() + other.GetThickness()) / 2)
        return 0.0;
    // Own teeth over the partner's, so 50 against 25 gives a factor of 2.
    return GetAxisOrientationSign(view, ownUnit, &other, otherUnit, kSignOfFacing) * double(GetGearTeeth()) /
           double(other.GetGearTeeth());
}

double CSprocketGear::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                                     int* outKind)
{
    // Tested first, so that a sprocket can still be engaged with a part that is no sprocket.
    const double engaged = CPart::GetMotionRatio(view, ownUnit, other, otherUnit, kind, outKind);
    if (engaged != 0.0)
        return engaged;
    // Sprockets whose teeth overlap mesh as spur gears do, and with nothing
    // else.
    if (other && other->IsKindOf(TV_RUNTIME_CLASS(CSprocketGear)))
        return CGear::GetMotionRatio(view, ownUnit, other, otherUnit, kind, outKind);
    return 0.0;
}
