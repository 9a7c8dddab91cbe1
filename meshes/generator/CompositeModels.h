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
