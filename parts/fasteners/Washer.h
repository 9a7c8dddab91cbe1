#pragma once

#include "framework/Outline.h"

class CPart;

// What the washers and spacers share: one plain hole of the standard radius
// through the middle, and a round outline.

// Hole 0 of the part at the origin, as thick as the part; nothing when the
// part has no hole (a probe).
void PlaceWasherHole(CPart& part);
// One circle of 16 segments.
void BuildWasherOutline(double radius, double thickness, COutline& outline, CPointArray& normals);
