/*
 * Draws a worm and works out how it turns the parts beside it. GetMotionRatio takes an answer
 * already settled first, then sorts the partner into worm, gear or ring. WormRatio and
 * ToothingRatio test from the relative placement whether the threads touch, and answer 0 if they
 * do not. The geometry tests use the thread's position and pitch radius from the header, so those
 * must agree with what is drawn.
 */
#include "parts/gears/C032.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/gears/Gear.h"
#include "parts/gears/GearRing.h"
#include "parts/gears/Pinion.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C032, CRodPart, kVersionableSchema)

namespace
{

constexpr double kRootRadius = 0.21875;
constexpr double kCrestRadius = 0.28125;
// Half of kThreadLength, measured each way from kThreadMiddle; change them together.
constexpr double kHalfThread = 0.296875;

} // namespace

C032::C032(CModel* model) : CRodPart(model)
{
    Init(model, 3);
}

int C032::GetCatalogueIndex()
{
    return 234;
}

void C032::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, 0.5f);
}

void C032::PlaceHoles()
{
    // The length 0.875 is kThreadStart plus kThreadLength, so the holes run through boss and
    // thread.
    if (m_holes.size() >= 3)
        PlaceBossHoles(CTriplet(0, 0, 0), 0.875, CPinion::kBossRadius, 0.75, 0, 0, CPinion::kBoreRadius, 0);
}

int C032::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    DrawBoss(state, CPinion::kBossRadius, kThreadStart, 0.125, 1, 0, 0, CPinion::kBoreRadius, 0);
    glPushMatrix();
    glTranslated(0, 0, kThreadStart);
    GLUquadric* quadric = gluNewQuadric();
    DrawThread(state, kRootRadius, kCrestRadius, kThreadLength, 7, 20, 0, 0, 0, 0);
    // Without a quadric only the bore wall is left out; the thread and the end discs are still
    // drawn.
    if (quadric && ApplyMainMaterial(state))
    {
        // The bore wall.
        gluQuadricOrientation(quadric, GLU_INSIDE);
        gluCylinder(quadric, CPinion::kBoreRadius, CPinion::kBoreRadius, kThreadLength, 20, 1);
        EndPrimitiveRun();
        gluQuadricOrientation(quadric, GLU_OUTSIDE);
    }
    DrawDisk(state, CPinion::kBoreRadius, kRootRadius, 0, 0, 20, 0, 0);
    glTranslated(0, 0, kThreadLength);
    DrawDisk(state, CPinion::kBoreRadius, kRootRadius, 1, 1, 20, 0, 0);
    if (quadric)
        gluDeleteQuadric(quadric);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

int C032::CanEngage(CView*, CUnit*, CPart* other, CUnit* otherUnit, int kind, int*)
{
    // A translation of the worm's axle turns nothing.
    return TurnsPartner(*this, other, otherUnit, kind);
}

double C032::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                            int* outKind)
{
    if (const std::optional<double> settled =
            SettledMotionRatio(*this, view, ownUnit, other, otherUnit, kind, outKind))
        return *settled;
    if (auto* worm = dynamic_cast<C032*>(other))
        return WormRatio(view, ownUnit, *worm, otherUnit);
    auto* gear = dynamic_cast<CGear*>(other);
    // Sprockets are turned away here and end at 0, as they carry a chain and no teeth for a worm.
    if (gear && !other->IsKindOf(TV_RUNTIME_CLASS(CSprocketGear)))
        return -ToothingRatio(
            view, ownUnit, *gear, otherUnit,
            {gear->GetTipRadius(), gear->GetRootRadius(), gear->GetThickness(), gear->GetGearTeeth(), true});
    // A ring is driven on its outer teeth, the other way round.
    if (auto* ring = dynamic_cast<CGearRing*>(other))
        return ToothingRatio(view, ownUnit, *ring, otherUnit,
                             {ring->GetOuterTipRadius(), ring->GetOuterRootRadius(), ring->GetThickness(),
                              ring->GetOuterTeeth(), false});
    return 0.0;
}

double C032::ToothingRatio(CView* view, CUnit* ownUnit, CPart& partner, CUnit* otherUnit,
                           const SToothing& teeth)
{
    const CTriplet p = PlacementOf(partner, *this).position;
    const CTriplet back = PlacementOf(*this, partner).position;
    const double meanRadius = (teeth.tip + teeth.root) / 2;
    // The partner's place along the worm, counted from the middle of the thread.
    const double zc = p.z - kThreadMiddle;
    const double rho = std::hypot(p.x, p.y);
    // The worm's axis far from square to the gear's: no distance in the
    // gear's plane to test.
    if (teeth.inPlane && rho < std::fabs(back.z))
        return 0.0;
    // Takes out the offset along the gear's own axis: rho 0.7566 with back.z 0.1 gives 0.75.
    const double m = teeth.inPlane ? std::sqrt(rho * rho - back.z * back.z) : rho;
    if (zc < -kHalfThread || zc > kHalfThread)
    {
        // Past the thread's end, the gear must still reach the end point at pitch radius. For a
        // mean radius of 0.5 and zc 0.35, m = 0.75 gives 0.503 and fails, while m = 0.70 gives
        // 0.453 and passes.
        const double end = zc >= 0 ? kHalfThread : -kHalfThread;
        if (std::hypot(m - kPitchRadius, zc - end) - meanRadius > 0)
            return 0.0;
    }
    // C031 has a mean radius of 0.5, so m must lie between 0.6875 and 0.8125.
    if (std::fabs(m - meanRadius - kPitchRadius) > 0.0625)
        return 0.0;
    if (std::fabs(back.z) - teeth.thickness / 2 > 0.125)
        return 0.0;
    // One turn of the worm moves the gear on by one tooth.
    return double(GetAxisOrientationSign(view, ownUnit, &partner, otherUnit, kSignOfTangent)) /
           double(teeth.teeth);
}

double C032::WormRatio(CView* view, CUnit* ownUnit, C032& worm, CUnit* otherUnit)
{
    const SPartPlacement placement = PlacementOf(worm, *this);
    // The axes may be up to about 2.9 degrees from parallel, pointing the same way or opposite
    // ways.
    if (std::fabs(std::sin(placement.ax)) > 0.05 || std::fabs(std::sin(placement.ay)) > 0.05)
        return 0.0;
    const CTriplet& p = placement.position;
    if (std::fabs(std::hypot(p.x, p.y) - 2 * kPitchRadius) > 0.0625)
        return 0.0;
    // -1 when the worms point the same way, read from the axes.
    const int facing = placement.matrix[10] >= 0 ? -1 : 1;
    // Pointing the same way, the threads overlap while p.z is within 0.59375 of 0. Pointing
    // opposite ways, the middles meet at p.z = 1.15625, so p.z may run from 0.5625 to 1.75.
    if (std::fabs(kThreadMiddle * (1 + facing) - p.z) > kThreadLength)
        return 0.0;
    // Threads side by side turn against each other, as spur gears do.
    return double(GetAxisOrientationSign(view, ownUnit, &worm, otherUnit, kSignOfFacing));
}
