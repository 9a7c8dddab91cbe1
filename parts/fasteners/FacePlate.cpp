/*
 * Draws a thin 36-sided disc with a boss through its centre and lays out its holes. The two
 * pattern methods fill consecutive hole indices from the one they are given, round holes first and
 * then slots of three indices each. PlaceBoss sets the boss's own holes, and its numbers have to
 * agree with the boss that DrawGeometry draws.
 */
#include "parts/fasteners/FacePlates.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CFacePlate, CRodPart)

namespace
{

// 0.75 / sqrt(2), so the diagonal slots are centred 0.75 from the axis, as the radial ones are.
constexpr double kDiagonal = 0.5303300858899106;
constexpr double kFullTurn = 6.265732014659643; // 359 degrees: the last step stops short of it

} // namespace

void CFacePlate::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, 1.234375, GetThickness(), 0, 2 * M_PI, outline, normals, 36, 0);
    CloseOutline(outline, normals);
}

int CFacePlate::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness(), length = GetBossLength();
    CPart::DrawGeometry(state);
    glPushMatrix();
    // With t = 0.024 the boss starts at z = -0.027625. PlaceBoss uses the same start, length and
    // radius, so change both together or the holes leave the drawn boss.
    glTranslated(0, 0, -0.015625 - t / 2);
    // The boss's tapped side faces its grub-screw holes at 20 degrees.
    glRotated(-20, 0, 0, 1);
    DrawBoss(state, 0.1875, length, length - 0.125, 1, 1, 0, 0.0815, 0);
    glPopMatrix();
    return 1;
}

void CFacePlate::PlaceBoss()
{
    const double t = GetThickness();
    PlaceBossHoles(CTriplet(0, 0, -t / 2 - 0.015625), GetBossLength(), 0.1875, 0.125, 20, 0, 0.0815, 0);
}

// The angle is in degrees. Without the first hole nothing is placed, since the copies are made
// from it; a missing copy is merely skipped.
void CFacePlate::PlaceSlot(int first, double x, double y, double degrees)
{
    CHole* slot = GetHole(first);
    if (!slot)
        return;
    slot->BuildContour(this, CTriplet(x, y, 0), CTriplet(0, 0, degrees), GetThickness(), 0.5, degrees, 0, 0,
                       1, 0, 0);
    for (int copy = 1; copy <= 2; ++copy)
        if (CHole* hole = GetHole(first + copy))
            hole->InitCopy(*slot);
}

// Takes 20 indices: 8 round holes, then 4 slots of 3.
void CFacePlate::PlaceCrossHoles(int first)
{
    const double t = GetThickness();
    int hole = first;
    for (const double x : {-1.0, -0.5, 0.5, 1.0})
        CutRoundHole(*this, hole++, x, 0, t);
    for (const double y : {-1.0, -0.5, 0.5, 1.0})
        CutRoundHole(*this, hole++, 0, y, t);
    const struct
    {
        double x, y, a;
    } slots[] = {{-kDiagonal, -kDiagonal, 45},
                 {-kDiagonal, kDiagonal, 135},
                 {kDiagonal, -kDiagonal, 315},
                 {kDiagonal, kDiagonal, 405}};
    for (const auto& slot : slots)
    {
        PlaceSlot(hole, slot.x, slot.y, slot.a);
        hole += 3;
    }
}

// Angles are in radians and the step must be positive. From 0 in steps of 45 degrees, 8 angles
// give 16 round holes and 24 slot indices, 40 in all.
void CFacePlate::PlaceRadialHoles(int first, double roundStart, double step)
{
    const double t = GetThickness();
    int hole = first;
    for (double a = roundStart; a < kFullTurn; a += step)
    {
        CutRoundHole(*this, hole++, 0.5 * std::cos(a), 0.5 * std::sin(a), t);
        CutRoundHole(*this, hole++, std::cos(a), std::sin(a), t);
    }
    for (double a = 0; a < kFullTurn; a += step)
    {
        PlaceSlot(hole, 0.75 * std::cos(a), 0.75 * std::sin(a), a * 180 / M_PI);
        hole += 3;
    }
}
