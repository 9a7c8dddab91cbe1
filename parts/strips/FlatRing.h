#pragma once

#include "framework/Outline.h"

class CPart;

// A flat circular ring: sixteen holes every 22.5 degrees on the hole circle
// and a large round opening cut from the middle of a disc.
struct SFlatRing
{
    double holeCircle;
    double outerRadius;
    double openingRadius;
    double oddSlot;     // holes of odd index: slots this long
    double oddTurn;     // their slot angle less the hole's polar angle
    double quarterSlot; // holes 0, 4, 8, 12
    double quarterTurn; // ...and their slot angle less the polar angle
    double evenTurn;    // the other even holes: round, turned by this
};

// The sixteen holes, kept straight however the ring is bent, then the
// opening as hole 16, neither drawn nor pickable.
void PlaceFlatRingHoles(CPart& part, const SFlatRing& ring);
// The disc: a full circle of the outer radius, closed.
void BuildFlatRingOutline(CPart& part, const SFlatRing& ring, COutline& outline, CPointArray& normals);
