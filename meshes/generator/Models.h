#pragma once

#include "MeshBuilder.h"

// The parametric models of the mesh-drawn parts, in inches, in the frames
// their classes draw them in.

// Crank handle with grip: the rod from z = 0 up its shaft, a dog-leg to 1/2
// inch off the axis toward +x and on to z = 5.25 (the class turns it half
// about z).
CMeshBuilder BuildCrankHandleRod();
// Its grip: a sleeve round the offset end, z = 4.52 to 5.22.
CMeshBuilder BuildCrankHandleGrip();
// Drift: a round bar from z = 0, tapering from z = 3.75 to its tip at 4.25.
CMeshBuilder BuildDrift();
// Self-locking nut along y: the hexagon below, the collar and the domed
// insert above; y from -0.28125 to 0.71875 of its height, which centres it
// on its hole once the nut's drawing has moved it 0.21875 of the height along
// z and turned y onto -z.
CMeshBuilder BuildSelfLockNut();
