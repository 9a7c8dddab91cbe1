#pragma once

#include "MeshBuilder.h"

// The parametric models of the composite family's mesh-drawn pieces, in
// inches, in the frames their classes draw them in.

// Boiler end body: a shell 0.022 thick; a flat centre of radius 1/4 round a
// standard hole, a cone rising 6.5 degrees outwards, a rounded knuckle and a
// cylinder of outer radius 1 1/16 - 1/64 up to z = 0.6765 (the flange's top).
// z = 0 is the centre's mid-surface. Cut through it where the part's pieces
// carry their holes: radial slots on the x axis and round holes on the y
// axis in the cone (on the mid-plane of the tilted segments that hold them),
// and four holes round the cylinder at the flange's hole row.
CMeshBuilder BuildBoilerEnd();

// Bell: a shell 0.01968503937007874 thick opening towards +z round its centre
// hole: a shallow spherical bowl whose slope at radius 1/2 is that of the two
// holes there, a knuckle and a rim of mid-surface radius 1.03937 carrying the
// two side holes at z = 0.49606, on the y axis.
CMeshBuilder BuildBell();
