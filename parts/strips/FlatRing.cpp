/*
 * Turns the measurements in SFlatRing into holes and an outer edge. Both functions take the
 * thickness from the part. The opening is placed as a hole, so the outline holds just the outer
 * circle.
 */
#include "parts/strips/FlatRing.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "parts/strips/SheetSetUp.h"

#include <cmath>
#include <numbers>

void PlaceFlatRingHoles(CPart& part, const SFlatRing& ring)
{
    const double t = part.GetThickness();
    int i = 0;
    // The step 22.5 is exact in binary, so sixteen passes end with i at 16, the index the opening
    // uses below.
    for (double a = 0; a < 360; a += 22.5, ++i)
    {
        double slot = 0;
        double turn = ring.evenTurn;
        if (i % 2 == 1)
        {
            slot = ring.oddSlot;
            turn = ring.oddTurn;
        }
        else if (i % 4 == 0)
        {
            // Index 4 lies at 90 degrees, so its slot angle is 90 + quarterTurn; index 6 keeps
            // slot 0 and evenTurn.
            slot = ring.quarterSlot;
            turn = ring.quarterTurn;
        }
        const double radians = a * std::numbers::pi / 180;
        if (CHole* hole = FindPartHole(part, i))
            hole->BuildContour(
                &part, CTriplet(ring.holeCircle * std::cos(radians), ring.holeCircle * std::sin(radians), 0),
                CTriplet(0, 0, 0), t, slot, a + turn, 0, 0, 1, 0, 1);
    }
    if (CHole* opening = FindPartHole(part, i))
        opening->BuildContour(&part, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, ring.openingRadius, 0,
                              0, 0);
}

void BuildFlatRingOutline(CPart& part, const SFlatRing& ring, COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, ring.outerRadius, part.GetThickness(), 0, 2 * std::numbers::pi, outline, normals, 0,
                  0);
    CloseOutline(outline, normals);
}
