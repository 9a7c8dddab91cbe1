/*
 * Shapes, draws and meshes a flat ring with teeth on both edges. The outer teeth are the outline
 * of the body, while the inner teeth are the contour of hole 0, so PlaceHoles has to run before
 * DrawGeometry can show them. The tooth radii follow from the tooth counts, and the same radii
 * both shape the teeth and decide the meshing. GetMotionRatio takes a settled answer first, then
 * asks for parallel axes and overlapping faces, and last compares the squared centre distance with
 * the ranges in which two toothings touch.
 */
#include "parts/gears/GearRing.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/gears/Gear.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CGearRing, CBendablePart)

namespace
{

bool Within(double low, double d2, double high)
{
    // Squaring makes a pair of negative bounds work by magnitude: -0.2 and -0.3 accept distances
    // from 0.2 to 0.3. RingRatio relies on this when one ring lies inside the other. A low bound
    // larger in magnitude than the high one accepts nothing.
    return low * low <= d2 && d2 <= high * high;
}

} // namespace

double CGearRing::GetOuterTipRadius()
{
    // Half the pitch diameter plus half a tooth depth: 95 teeth give (2.5 + 0.05) / 2 = 1.275, and
    // the root 1.225, so the pitch radius 1.25 lies midway between them.
    return (GetOuterTeeth() / CGear::kTeethPerInch + CGear::kToothDepth) / 2;
}

double CGearRing::GetOuterRootRadius()
{
    return GetOuterTipRadius() - CGear::kToothDepth;
}

double CGearRing::GetInnerTipRadius()
{
    // The formula of the outer teeth, so here too the tip radius is the larger one: 76 teeth give
    // 1.025 for the tip and 0.975 for the root, though the inner teeth point towards the axis.
    return (GetInnerTeeth() / CGear::kTeethPerInch + CGear::kToothDepth) / 2;
}

double CGearRing::GetInnerRootRadius()
{
    return GetInnerTipRadius() - CGear::kToothDepth;
}

int CGearRing::ApplySideMaterial(CRenderState& state)
{
    // The toothed edges get the same material as the faces.
    return ApplyMainMaterial(state);
}

void CGearRing::SetUp(CModel* model)
{
    // Without a model the ring stays without the holes this method would add.
    if (!model)
        return;
    TakeModelDefaults(model);
    // The holes must exist before they are placed, since PlaceHoles returns at once when there are
    // fewer than 17. It also asks the virtual radius and tooth counts, so SetUp belongs in the
    // constructor of the concrete class; during CGearRing's own constructor both counts would
    // still be 0.
    AddHoles(GetHoleCount());
    PlaceHoles();
}

// Converts between the ring's curved band and a flat strip. The origin is a point on the bolting
// circle, with the ring's centre at (0, -r); on the strip x is the arc length and y the distance
// outside the circle. With r = 1 the flat point (pi/2, 0) bends to (1, -1), and that point
// flattens back to (pi/2, 0).
void CGearRing::MapSlotPosition(CTriplet& point, int toFlat)
{
    const double r = GetRadius();
    if (toFlat)
    {
        // The angle and the distance are both taken before point.x is overwritten, as each needs
        // the old x. The angle lies within half a turn, so a strip point further than pi * r from
        // the origin does not come back as itself.
        const double a = std::atan2(point.x, r + point.y);
        const double rho = std::hypot(point.x, r + point.y);
        point.x = r * a;
        point.y = rho - r;
    }
    else
    {
        const double a = point.x / r;
        const double y = point.y;
        point.x = std::sin(a) * (r + y);
        point.y = std::cos(a) * (r + y) - r;
    }
}

void CGearRing::PlaceHoles()
{
    if (m_holes.size() < 17)
        return;
    const double t = GetThickness();
    // Hole 0: the inner toothing, cut out clockwise; the points of the teeth
    // on the odd indices.
    CHole* inner = m_holes[0].get();
    inner->InitCutout(this);
    COutline& contour = inner->GetContour();
    CPointArray& normals = inner->GetNormals();
    contour.Clear();
    normals.clear();
    const int n = GetInnerTeeth();
    if (n > 0)
    {
        // Reached only with teeth present, so the divisions by n hold; with none the contour stays
        // empty and the bolt holes are still placed.
        const double step = 2 * std::numbers::pi / n;
        const double half = step / 2;
        const double ra = GetInnerTipRadius();
        const double rb = GetInnerRootRadius();
        // The angle between a tooth flank and the radius, from half a pitch of arc at the root
        // circle and the depth of a tooth. It tilts the normals below, which point out of the
        // metal towards the axis; each point carries the normal of the flank that arrives at it.
        const double m = std::atan2(rb * std::numbers::pi / n, ra - rb);
        // Stopping at half a step rather than at 0 keeps rounding in the repeated subtraction from
        // adding or losing a tooth. With n = 4 theta takes 2 pi, 3 pi/2, pi and pi/2, and the next
        // value, about 0, ends the loop.
        for (double theta = 2 * std::numbers::pi; theta > half; theta -= step)
        {
            const double a = theta + std::numbers::pi / 2 - m;
            AddOutlinePoint(ra * std::cos(theta), ra * std::sin(theta), t, -std::cos(a), -std::sin(a), 0,
                            contour, normals);
            const double b = theta - half - std::numbers::pi / 2 + m;
            AddOutlinePoint(rb * std::cos(theta - half), rb * std::sin(theta - half), t, -std::cos(b),
                            -std::sin(b), 0, contour, normals);
        }
        CloseOutline(contour, normals);
    }
    // The bolting circle: round holes on the axes, radial slots on the
    // diagonals and slots across the radius between.
    const double r = GetRadius();
    // Position k goes into hole k + 1, as hole 0 is the inner toothing. BuildContour gets its
    // angles in degrees, while the sine and cosine need radians.
    for (int k = 0; k < 16; ++k)
    {
        const double phi = k * 22.5;
        const double a = phi * std::numbers::pi / 180;
        const CTriplet centre(r * std::cos(a), r * std::sin(a), 0);
        CHole* hole = m_holes[size_t(k) + 1].get();
        // The test for multiples of 4 must come first, since those are even too. It takes k = 0,
        // 4, 8, 12 (four round holes), the next takes 2, 6, 10, 14 (four slots along the radius),
        // and the eight odd positions get slots turned a further quarter turn.
        if (k % 4 == 0)
            hole->BuildContour(this, centre, CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
        else if (k % 2 == 0)
            hole->BuildContour(this, centre, CTriplet(0, 0, phi), t, 0.078, phi, 0, 0, 1, 0, 0);
        else
            hole->BuildContour(this, centre, CTriplet(0, 0, phi - 90), t, 0.156125, phi - 90, 0, 0, 1, 0, 0);
    }
}

void CGearRing::BuildOutline(COutline& outline, CPointArray& normals)
{
    // Only the outer edge, with straight teeth because the turn is 0.
    BuildToothRing(outline, normals, GetOuterTeeth(), GetOuterTipRadius(), GetOuterRootRadius(),
                   GetThickness(), 0);
}

int CGearRing::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    DrawOutlineBody(state, outline, normals, 1);
    // A line across the faces at every outer tip and every inner point.
    DrawLinesAcross(*this, state, outline, 0, outline.GetSize());
    if (!m_holes.empty())
    {
        const COutline& inner = m_holes[0]->GetContour();
        DrawLinesAcross(*this, state, inner, 1, inner.GetSize());
    }
    return 1;
}

int CGearRing::CanEngage(CView*, CUnit*, CPart* other, CUnit* otherUnit, int kind, int*)
{
    // Asks only whether the motion and the other part are of a kind that can pass on a turn;
    // distance and alignment are left to GetMotionRatio.
    return TurnsPartner(*this, other, otherUnit, kind);
}

double CGearRing::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                                 int* outKind)
{
    // A settled 0 is an answer as well and ends the search here; only an empty result lets the
    // geometry decide.
    if (const std::optional<double> settled =
            SettledMotionRatio(*this, view, ownUnit, other, otherUnit, kind, outKind))
        return *settled;
    auto* gear = dynamic_cast<CGear*>(other);
    auto* ring = gear ? nullptr : dynamic_cast<CGearRing*>(other);
    if (!gear && !ring)
        return 0.0;
    const SPartPlacement placement = PlacementOf(*other, *this);
    // The sine is near 0 at half a turn as well, so a part mounted back to front still counts as
    // parallel. The limit of 0.01 allows a tilt of about 0.57 degrees.
    if (std::fabs(std::sin(placement.ax)) > 0.01 || std::fabs(std::sin(placement.ay)) > 0.01)
        return 0.0;
    const CTriplet& p = placement.position;
    // The faces overlap while the centres are no further apart along the axis than half the summed
    // thicknesses: for this ring at 0.048 and a gear at 0.064 that is 0.056.
    if (std::fabs(p.z) > (GetThickness() + other->GetThickness()) / 2)
        return 0.0;
    const double d2 = p.x * p.x + p.y * p.y;
    double ratio = 0.0;
    if (gear)
    {
        const double rt = gear->GetTipRadius();
        const double rr = gear->GetRootRadius();
        const double n = gear->GetGearTeeth();
        // Outside the ring the distance runs from root plus root to tip plus tip. Inside it, the
        // gear's tips must reach the inner points without its root circle passing the inner tip
        // radius. For 76 inner teeth and a 19-tooth gear with radii 0.275 and 0.225 the inside
        // range is 0.7 to 0.8, and the ratio is -76/19 = -4.
        if (Within(GetOuterRootRadius() + rr, d2, GetOuterTipRadius() + rt))
            ratio = GetOuterTeeth() / n;
        else if (Within(GetInnerRootRadius() - rt, d2, GetInnerTipRadius() - rr))
            ratio = -(GetInnerTeeth() / n);
    }
    else
        ratio = RingRatio(*ring, d2);
    if (ratio == 0.0)
        return 0.0;
    // So far the sign tells only outside from inside meshing; this factor adds how the two axes
    // are oriented to each other.
    return GetAxisOrientationSign(view, ownUnit, other, otherUnit, kSignOfFacing) * ratio;
}

// The tooth count of this ring's engaged toothing over the other's, negative
// where one runs inside the other.
double CGearRing::RingRatio(CGearRing& other, double d2)
{
    CGearRing& self = *this;
    const double rot = self.GetOuterTipRadius(), ror = self.GetOuterRootRadius();
    const double rit = self.GetInnerTipRadius(), rir = self.GetInnerRootRadius();
    const double rot2 = other.GetOuterTipRadius(), ror2 = other.GetOuterRootRadius();
    const double rit2 = other.GetInnerTipRadius(), rir2 = other.GetInnerRootRadius();
    const double outer = self.GetOuterTeeth(), inner = self.GetInnerTeeth();
    const double outer2 = other.GetOuterTeeth(), inner2 = other.GetInnerTeeth();
    // Side by side, both rings engage with their outer teeth.
    if (Within(ror + ror2, d2, rot + rot2))
        return outer / outer2;
    // This ring inside the other. With 76 outer teeth inside 95 inner teeth the bounds are 1.025 -
    // 1.225 = -0.2 and 0.975 - 1.275 = -0.3, so centres 0.2 to 0.3 apart mesh, with a ratio of
    // -76/95 = -0.8.
    if (Within(rot - rir2, d2, ror - rit2))
        return -(outer / inner2);
    // The mirrored case, the other ring inside this one. Asked from the larger ring, the same pair
    // gives -95/76 = -1.25, the inverse of -0.8.
    if (Within(rot2 - rir, d2, ror2 - rit))
        return -(inner / outer2);
    return 0.0;
}
