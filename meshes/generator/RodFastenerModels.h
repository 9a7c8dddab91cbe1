#pragma once

#include "MeshBuilder.h"

// The parametric models of the mesh-drawn rods, bolts, pins and rod fittings,
// in inches, in the frames their classes draw them in.

// Tri-axle rod: a prism from z = 0 to its drawn length (inches) whose
// section is a circle of radius 0.0797 with three flats 120 degrees apart,
// 0.0679 from the axis, one facing +x; arcSteps edges on each arc between
// the flats.
CMeshBuilder BuildTriAxleRod(double drawnLength, int arcSteps);
// Rod with squared end: a conical point at z = 0, the round shaft and a
// square end up to z = 4.
CMeshBuilder BuildSquaredEndRod();
// Pivot axle: a round head from z = 0 to 5/64 and a pin with a chamfered
// end up to z = 0.62.
CMeshBuilder BuildPivotAxle();
// Socket head of the Allen bolts: 0.256 across, from z = 0 (under the head)
// to its top at 0.0787 where a hexagonal socket opens.
CMeshBuilder BuildSocketHead();
// Pallet pin: a round head below the pin, the pin up to z = 0 where the
// thread begins.
CMeshBuilder BuildPalletPin();
// Mini shock absorber pin: an eye round the z axis at the origin and the pin
// along +y up to y = 1.1875.
CMeshBuilder BuildMiniShockPin();
// Wood roller: a bored cylinder on z, 3.5 long and 0.46 in radius, centred.
CMeshBuilder BuildWoodRoller();
// Tri-axle clutch: a bored disc with a boss on the y axis, y = 0 to 0.25.
CMeshBuilder BuildTriAxleClutch();
// Plastic collet nut: a hexagon (corners on the x axis) from z = 0 and a
// tapered collet up to z = 0.4378, bored through.
CMeshBuilder BuildColletNut();
