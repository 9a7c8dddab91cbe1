#pragma once

#include "parts/gears/Gear.h"

// The larger spur gears: thin toothed discs with a boss through the disc that
// stands out on the +z face, and on most of them bolt holes and slots.
enum class EWheelHoles
{
    none,           // the boss holes only
    two,            // two holes 1/2 inch out, on the x axis
    ringOf8,        // eight holes on a 1/2 inch circle
    crossAndSlots,  // holes on the axes at 1/2 and 1 inch, four radial slots
    crossSlotsRing, // the same and sixteen holes on a 1 1/2 inch circle
    twoRingsOf8,    // eight pairs of holes at 1/2 and 1 inch out, by angle
};

struct SWheelBoss
{
    double radius;            // b
    double length;            // L, above the front face
    double fromEnd;           // c, of the set-screw holes from the boss's outer end
    double below = 0.0078125; // how far the boss reaches below the back face
};

// From `hole` on: holes on the axes at 1/2 and 1 inch, then four radial
// slots on the diagonals, each followed by two copies of itself.
void PlaceCrossAndSlots(CGear& wheel, int& hole);
// Hole 1 the boss seat, the pattern from hole 2, then the bore (hole 0) and
// the set-screw holes (the last two).
void PlaceGearWheelHoles(CGear& wheel, EWheelHoles pattern, const SWheelBoss& boss);
// The toothed disc and the boss, from `below` the back face.
void DrawGearWheel(CGear& wheel, CRenderState& state, const SWheelBoss& boss);

// A bossed gear wheel: its teeth, radii, weight, holes and boss; the class
// gives the constants.
