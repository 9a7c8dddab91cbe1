/*
 * Builds, pierces and draws three kinds of flat wheel. For bush wheels and discs the outline is
 * one full circle and the holes go to fixed indices in m_holes; the sizes that differ between
 * wheels come from virtual answers. The numbers that cut the boss holes and those that draw the
 * boss are written out separately, so a change to one has to be made in the other.
 */
#include "parts/fasteners/BushWheels.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CBushWheel, CRodPart)
TV_IMPLEMENT_DYNAMIC(CWheelDisc, CUnbendablePart)
TV_IMPLEMENT_DYNAMIC(CFlangedWheel, CRodPart)

namespace
{

constexpr double kWheelRadius = 0.71875; // the 1 3/8 inch wheels and discs

} // namespace

void BuildWheelDisc(COutline& outline, CPointArray& normals, double radius, double t, bool close)
{
    AddOutlineArc(0, 0, radius, t, 0, 2 * M_PI, outline, normals, 0, 0);
    if (close)
        CloseOutline(outline, normals);
}

void CutHoleRing(CPart& part, int first, int n, double q, double t)
{
    for (int i = 0; i < n; ++i)
    {
        // Hole i stands at i / n of a turn: with n = 8 and q = 0.5, hole 1 lies at 45 degrees,
        // about (0.354, 0.354).
        const double a = i * 360.0 / n * M_PI / 180;
        CutRoundHole(part, first + i, q * std::cos(a), q * std::sin(a), t);
    }
}

// ---- bush wheels ----

void CBushWheel::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWheelDisc(outline, normals, IsSmall() ? 0.5 : kWheelRadius, GetThickness(), !IsBossFirst());
}

void CBushWheel::PlaceHoles()
{
    const int ring = GetRingCount();
    // The centre takes hole 1 and the ring holes 2 to ring + 1, whichever order the boss is made
    // in. A ring of 8 needs at least 12 holes, and with fewer nothing is cut.
    if (m_holes.size() < size_t(ring + 4))
        return;
    const double t = GetThickness();
    auto boss = [&]
    {
        if (IsSmall())
            PlaceBossHoles(CTriplet(0, 0, -t / 2), t + 0.3125, 0.1875, 0.125, 0, 0, 0.0815, 0);
        else
            PlaceBossHoles(CTriplet(0, 0, -t / 2 - 0.03125), t + 0.34375, 0.1875, 0.125, 20, 0, 0.0815, 0);
    };
    if (IsBossFirst())
        boss();
    CutCentre(*this, 1, 0.1875, t);
    CutHoleRing(*this, 2, ring, IsSmall() ? 0.3 : 0.5, t);
    if (!IsBossFirst())
        boss();
}

int CBushWheel::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    CPart::DrawGeometry(state);
    glPushMatrix();
    if (IsSmall())
    {
        glTranslated(0, 0, -t / 2);
        DrawBoss(state, 0.1875, t + 0.3125, t + 0.1875, 1, 1, 0, 0.0815, 0);
    }
    else
    {
        // Starting 0.03125 lower and running 0.03125 longer, the boss ends at t / 2 + 0.3125 just
        // as on the small wheel.
        glTranslated(0, 0, -0.03125 - t / 2);
        // The boss's tapped side lines up with its grub-screw holes.
        glRotated(-20, 0, 0, 1);
        DrawBoss(state, 0.1875, t + 0.34375, t + 0.21875, 1, 1, 0, 0.0815, 0);
    }
    glPopMatrix();
    return 1;
}

// ---- wheel discs ----

void CWheelDisc::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWheelDisc(outline, normals, kWheelRadius, GetThickness(), true);
}

void CWheelDisc::PlaceHoles()
{
    const int ring = GetRingCount();
    if (m_holes.size() < size_t(ring + 1))
        return;
    const double t = GetThickness();
    CutRoundHole(*this, 0, 0, 0, t);
    CutHoleRing(*this, 1, ring, 0.5, t);
}

// ---- flanged wheels ----

void CFlangedWheel::PlaceBoss()
{
    const double t = GetThickness();
    PlaceBossHoles(CTriplet(0, 0, -t / 2 - 0.03125), t + 0.34375, 0.1875, 0.125, 20, 0, 0.0815, 0);
}

int CFlangedWheel::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness(), p = GetTreadRadius(), w = GetTreadWall(), h = GetTreadWidth();
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    DrawOutlineBody(state, outline, normals, 1);
    NameForPicking();
    glPushMatrix();
    // The turn makes z point to the back, so the tread grows away from the boss. With a thickness
    // of 0.0625 and a width of 0.25 its free end lies at -0.03125 - 0.25 = -0.28125.
    glRotated(180, 1, 0, 0);
    glTranslated(0, 0, t / 2);
    if (GLUquadric* quadric = gluNewQuadric())
    {
        if (ApplyMainMaterial(state))
        {
            // The inner wall is seen from inside the tread, so its normals must face the axis.
            gluQuadricOrientation(quadric, GLU_INSIDE);
            gluCylinder(quadric, p - w, p - w, h, 20, 1);
            EndPrimitiveRun();
            gluQuadricOrientation(quadric, GLU_OUTSIDE);
            gluCylinder(quadric, p, p, h, 20, 1);
            EndPrimitiveRun();
        }
        glTranslated(0, 0, h);
        if (ApplySideMaterial(state))
        {
            gluDisk(quadric, p - w, p, 20, 1);
            EndPrimitiveRun();
        }
        gluDeleteQuadric(quadric);
    }
    DrawDisk(state, p - w, p, 1, 0, 20, 0, 0);
    glPopMatrix();
    glPushMatrix();
    glTranslated(0, 0, -t / 2 - 0.03125);
    glRotated(-20, 0, 0, 1);
    DrawBoss(state, 0.1875, t + 0.34375, t + 0.21875, 1, 1, 0, 0.0815, 0);
    glPopMatrix();
    return 1;
}
