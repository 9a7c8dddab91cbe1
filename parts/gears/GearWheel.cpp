/*
 * Places the holes of the bossed gear wheels and draws the toothed disc with its boss. The hole
 * list has a fixed layout: bore first, boss seat second, then the pattern, with the set-screw
 * holes last. The pattern helpers share a running hole index that they advance by reference, so
 * the order of the calls decides which hole gets which position. Placing and drawing both work
 * from the same SWheelBoss and bore radius, so a wheel must pass the same boss to both or the
 * holes will not sit where the boss is drawn.
 */
#include "parts/gears/GearWheel.h"

#include "framework/Hole.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace
{

constexpr double kBoreRadius = 0.0815;

void PlaceRound(CGear& wheel, int& hole, double x, double y)
{
    wheel.GetHole(hole++)->BuildContour(&wheel, CTriplet(x, y, 0), CTriplet(0, 0, 0), wheel.GetThickness(), 0,
                                        0, 0, 0, 1, 0, 0);
}

// Holes on a circle from angle 0, `step` apart, while the angle is below 2 pi.
void PlaceCircle(CGear& wheel, int& hole, double radius, double step)
{
    // The step sets the number of holes: pi gives two and pi/4 gives eight.
    for (double a = 0; a < 2 * std::numbers::pi; a += step)
        PlaceRound(wheel, hole, radius * std::cos(a), radius * std::sin(a));
}

} // namespace

void PlaceCrossAndSlots(CGear& wheel, int& hole)
{
    const double offsets[] = {-1, -0.5, 0.5, 1};
    for (double x : offsets)
        PlaceRound(wheel, hole, x, 0);
    for (double y : offsets)
        PlaceRound(wheel, hole, 0, y);
    // Slot centres lie 3/4 inch from the axis, as 0.75 / sqrt(2) = 0.5303. The third value of each
    // corner is the slot's angle in degrees, along its own diagonal.
    constexpr double s = 0.5303300858899106;
    const double corners[4][3] = {{-s, -s, 45}, {-s, s, 135}, {s, -s, 315}, {s, s, 405}};
    for (const auto& corner : corners)
    {
        CHole* slot = wheel.GetHole(hole++);
        slot->BuildContour(&wheel, CTriplet(corner[0], corner[1], 0), CTriplet(0, 0, corner[2]),
                           wheel.GetThickness(), 0.5, corner[2], 0, 0, 1, 0, 0);
        // The copies need the finished slot, so they come after BuildContour. Each slot thus uses
        // three holes, and the whole pattern 8 + 4 * 3 = 20.
        wheel.GetHole(hole++)->InitCopy(*slot);
        wheel.GetHole(hole++)->InitCopy(*slot);
    }
}

void PlaceGearWheelHoles(CGear& wheel, EWheelHoles pattern, const SWheelBoss& boss)
{
    const int count = int(wheel.GetHoles().size());
    // Indexed by the order of EWheelHoles, so a new pattern needs its entry here. Each number is
    // the four boss holes plus the pattern: crossAndSlots is 4 + 20 = 24, and sixteen more make
    // 40.
    const int needed[] = {4, 6, 12, 24, 40, 20};
    if (count < needed[int(pattern)])
        return;
    const double t = wheel.GetThickness();
    wheel.GetHole(1)->BuildContour(&wheel, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, boss.radius, 0,
                                   0, 0);
    int hole = 2;
    switch (pattern)
    {
    case EWheelHoles::none:
        break;
    case EWheelHoles::two:
        PlaceCircle(wheel, hole, 0.5, std::numbers::pi);
        break;
    case EWheelHoles::ringOf8:
        PlaceCircle(wheel, hole, 0.5, std::numbers::pi / 4);
        break;
    case EWheelHoles::crossAndSlots:
        PlaceCrossAndSlots(wheel, hole);
        break;
    case EWheelHoles::crossSlotsRing:
        PlaceCrossAndSlots(wheel, hole);
        PlaceCircle(wheel, hole, 1.5, std::numbers::pi / 8);
        break;
    case EWheelHoles::twoRingsOf8:
        // The two circles are filled angle by angle, not one after the other: holes 2 and 3 both
        // lie at angle 0, at 1/2 and 1 inch.
        for (double a = 0; a < 2 * std::numbers::pi; a += std::numbers::pi / 4)
        {
            PlaceRound(wheel, hole, 0.5 * std::cos(a), 0.5 * std::sin(a));
            PlaceRound(wheel, hole, std::cos(a), std::sin(a));
        }
        break;
    }
    // The boss starts `below` behind the back face and runs through the disc. With t = 0.064, a
    // length of 0.25 and the default `below` it starts at -0.0398 and is 0.3218 long.
    wheel.PlaceBossHoles(CTriplet(0, 0, -t / 2 - boss.below), t + boss.length + boss.below, boss.radius,
                         boss.fromEnd, 20, 0, kBoreRadius, 0);
}

void DrawGearWheel(CGear& wheel, CRenderState& state, const SWheelBoss& boss)
{
    wheel.NameForPicking();
    wheel.DrawToothedDisc(state);
    const double t = wheel.GetThickness();
    const double height = t + boss.length + boss.below;
    glPushMatrix();
    glTranslated(0, 0, -boss.below - t / 2);
    glRotated(-20, 0, 0, 1);
    // `fromEnd` counts from the outer end, so it is subtracted from the height to give the
    // distance from the base, where the drawing starts.
    wheel.DrawBoss(state, boss.radius, height, height - boss.fromEnd, 1, 1, 0, kBoreRadius, 0);
    glPopMatrix();
}
