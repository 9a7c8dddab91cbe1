#pragma once

#include "MeshBuilder.h"

// The parametric models of the mesh-drawn strip parts, in inches.

// The S-shaped flexible strip, 1/2 inch wide: along x from its rounded end
// round (0, 0), a quarter turn down to (1, -1/2) and a quarter turn back to
// run along y = -1 to its rounded end round (2.5, -1); its faces at z = 0
// and z = thickness. The class turns the mesh a quarter turn about z, so the
// mesh holds the strip's point (x, y) at (-y, x).
CMeshBuilder BuildSShapedStrip(double thickness);
// The channel segment: a curved base plate, 1/8 of a circle of about 5 1/2
// inch radius about the z axis, with a lap at its +x end raised by one
// thickness over the next segment's base, and a wall along its inner edge.
CMeshBuilder BuildChannelSegment(double thickness);
