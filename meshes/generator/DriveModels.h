#pragma once

#include "MeshBuilder.h"

// The parametric models of the mesh-drawn drive parts, in inches, in the
// frames their classes draw them in.

// Plastic sprocket wheel P96: 20 teeth round a hub standing on its +z face.
CMeshBuilder BuildPlasticSprocket();
// Geared hub 187c: a drum toothed inside, a web with the axle boss, and the
// lips of the tyre seat.
CMeshBuilder BuildGearedHub();
// Geared roller race 167a_2: the plate below (main colour) and the 192-tooth
// ring (third colour).
CMeshBuilder BuildGearedRollerRacePlate();
CMeshBuilder BuildGearedRollerRaceRing();
