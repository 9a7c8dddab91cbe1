/*
 * Derives a helical gear's size, weight, twist, holes, picture and meshing from its tooth count
 * and hand. SetUp adds the holes and has PlaceHoles position them, in that order. Drawing builds
 * the twisted outline body first, then lays the flanks and crest line of one tooth round the gear
 * by rotation, then stands the boss on the +z face. GetTwist feeds both the outline and the teeth,
 * so the two must keep the same sign and angle. PlaceSixtyToothHoles is a separate layout for a
 * gear with two hole rings.
 */
#include "parts/gears/HelicalGear.h"
#include "parts/gears/HelicalCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/gears/Pinion.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CHelicalGear, CGear)

namespace
{

void QuadStripBetween(const double (&a)[6][3], const double (&b)[6][3])
{
    glBegin(GL_QUAD_STRIP);
    double normal[3] = {0, 0, 1};
    for (int i = 0; i < 6; ++i)
    {
        // The normal comes from the quad ahead; the last pair has no next point, so it keeps the
        // previous normal.
        if (i < 5)
            PlaneNormal(a[i], b[i], b[i + 1], normal);
        glNormal3dv(normal);
        glVertex3dv(a[i]);
        glVertex3dv(b[i]);
    }
    glEnd();
    CPart::EndPrimitiveRun();
}

} // namespace

// GetHoleCount and PlaceHoles are virtual, so this must run in the body of the most derived
// constructor. A null model leaves the holes unmade.
void CHelicalGear::SetUp(CModel* model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(GetHoleCount());
    PlaceHoles();
}

// Teeth at 24 to the inch of diameter, plus 0.05, halved: 24 teeth give 0.525.
double CHelicalGear::GetTipRadius()
{
    return (GetGearTeeth() / 24.0 + 0.05) / 2;
}

double CHelicalGear::GetThickness()
{
    return GetGearTeeth() > 17 ? 0.1875 : 0.25;
}

// The larger count makes room for PlaceHoles' ring of six: 33 teeth give 4, 34 give 10.
int CHelicalGear::GetHoleCount()
{
    return GetGearTeeth() < 34 ? 4 : 10;
}

double CHelicalGear::GetWeight()
{
    const double n = GetGearTeeth();
    return 0.03 * n * n + 2.5;
}

// Makes the arc at the mean radius equal to the thickness, hence 45 degrees: 0.25 thick at mean
// radius 0.5 turns 0.5 radian.
double CHelicalGear::GetTwist()
{
    return GetThickness() / ((GetTipRadius() + GetRootRadius()) / 2);
}

void CHelicalGear::PlaceCentreAndBoss()
{
    const double t = GetThickness();
    CPinion::PlaceCentreHole(*this, CPinion::kBoreRadius);
    PlaceBossHoles(CTriplet(0, 0, -t / 2), t + CPinion::kBossLength, CPinion::kBossRadius, 0.125, 0, 0,
                   CPinion::kBoreRadius, 0);
}

// The ring takes holes 2 to 7, so an override of GetHoleCount above 4 must return at least 8.
void CHelicalGear::PlaceHoles()
{
    const int count = GetHoleCount();
    if (count < 4 || int(m_holes.size()) < count)
        return;
    if (count > 4)
        for (int i = 0; i < 6; ++i)
        {
            const double a = i * 60 * std::numbers::pi / 180;
            m_holes[size_t(i) + 2]->BuildContour(this, CTriplet(0.5 * std::cos(a), 0.5 * std::sin(a), 0),
                                                 CTriplet(0, 0, 0), GetThickness(), 0, 0, 0, 0, 1, 0, 0);
        }
    PlaceCentreAndBoss();
}

void CHelicalGear::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildToothOutline(outline, normals, (IsLeftHanded() ? -1 : 1) * GetTwist());
}

int CHelicalGear::DrawGeometry(CRenderState& state)
{
    const int n = GetGearTeeth();
    const double tip = GetTipRadius();
    const double root = GetRootRadius();
    const double t = GetThickness();
    const double turn = (IsLeftHanded() ? -1 : 1) * GetTwist();
    NameForPicking();
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    glPushMatrix();
    DrawOutlineBody(state, outline, normals, 3);
    NameForPicking();

    // The root line before a tooth, its crest line and the root line after.
    double lines[3][6][3];
    const double radii[3] = {root, tip, root};
    // The crest lies half a tooth pitch on: with 24 teeth the lines start at 0, 7.5 and 15
    // degrees.
    const double starts[3] = {0, std::numbers::pi / n, 2 * std::numbers::pi / n};
    for (int line = 0; line < 3; ++line)
    {
        double theta = starts[line];
        for (int i = 0; i < 6; ++i)
        {
            lines[line][i][0] = radii[line] * std::cos(theta);
            lines[line][i][1] = radii[line] * std::sin(theta);
            // Five equal steps run from -t/2 to t/2 while theta gains the whole turn.
            lines[line][i][2] = i * t / 5 - t / 2;
            theta += turn / 5;
        }
    }
    glPushMatrix();
    // Brings the first crest to angle 0 at the back face.
    glRotated(-180.0 / n, 0, 0, 1);
    for (int k = 0; k < n; ++k)
    {
        if (ApplySideMaterial(state))
        {
            QuadStripBetween(lines[0], lines[1]);
            QuadStripBetween(lines[1], lines[2]);
        }
        if (ApplyOutlineStyle(state))
        {
            glBegin(GL_LINE_STRIP);
            for (const auto& point : lines[1])
                glVertex3dv(point);
            glEnd();
            EndPrimitiveRun();
        }
        glRotated(360.0 / n, 0, 0, 1);
    }
    // Drops the tooth rotations before the boss is moved to the front face.
    glPopMatrix();
    glTranslated(0, 0, t / 2);
    DrawBoss(state, CPinion::kBossRadius, CPinion::kBossLength, 0.125, 1, 1, 0, CPinion::kBoreRadius, 0);
    glPopMatrix();
    return 1;
}

double CHelicalGear::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                                    int* outKind)
{
    if (const std::optional<double> settled =
            SettledMotionRatio(*this, view, ownUnit, other, otherUnit, kind, outKind))
        return *settled;
    auto* helical = dynamic_cast<CHelicalGear*>(other);
    if (!helical)
        return 0.0;
    // Comparing with zero first lets differing nonzero answers count as the same hand.
    if ((IsLeftHanded() != 0) != (helical->IsLeftHanded() != 0))
        return SpurMeshRatio(view, ownUnit, *helical, otherUnit);
    // The same hand: the axes cross at right angles.
    const SPartPlacement placement = PlacementOf(*other, *this);
    // Allows about 0.57 degree away from a right angle.
    if (std::fabs(std::cos(placement.ax)) > 0.01)
        return 0.0;
    const CTriplet& p = placement.position;
    const double reach = GetTipRadius() + helical->GetTipRadius();
    // Squares are compared: two 24-tooth gears reach 1.05, so the limit is 1.1025.
    if (p.x * p.x + p.y * p.y > reach * reach)
        return 0.0;
    if (std::fabs(p.z) > GetThickness() || std::fabs(p.z) > helical->GetThickness())
        return 0.0;
    // 20 teeth against 40 give a ratio of size 0.5.
    return -double(GetAxisOrientationSign(view, ownUnit, other, otherUnit, kSignOfTangent)) *
           double(GetGearTeeth()) / double(helical->GetGearTeeth());
}

// The rings fill holes 2 to 9 and 10 to 21. CHelicalGear::GetHoleCount gives at most 10, so the
// gear must get its 24 holes by another count.
void PlaceSixtyToothHoles(CHelicalGear& gear)
{
    if (gear.GetHoles().size() < 24)
        return;
    const double t = gear.GetThickness();
    int hole = 2;
    for (int i = 0; i < 8; ++i)
    {
        const double a = i * 45 * std::numbers::pi / 180;
        gear.GetHole(hole++)->BuildContour(&gear, CTriplet(0.5 * std::cos(a), 0.5 * std::sin(a), 0),
                                           CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    }
    for (int i = 0; i < 12; ++i)
    {
        const double a = i * 30 * std::numbers::pi / 180;
        gear.GetHole(hole++)->BuildContour(&gear, CTriplet(std::cos(a), std::sin(a), 0), CTriplet(0, 0, 0), t,
                                           0, 0, 0, 0, 1, 0, 0);
    }
    gear.PlaceCentreAndBoss();
}
