#pragma once

#include "MeshBuilder.h"

// The parametric models of the mesh-drawn gears, in inches, in the frames
// their classes draw them in (each class's fixed transform undone).

// Tri-axle pinions and the tri-axle rod connector: a toothed wheel round a
// bore, the connector with a sleeve to both its rod ends.
CMeshBuilder BuildTriAxlePinion12();
CMeshBuilder BuildTriAxlePinion24();
CMeshBuilder BuildTriAxlePinion19();
CMeshBuilder BuildTriAxleRodConnector();
// Large toothed pinion: the wheel, and its face ring (the third-colour group).
CMeshBuilder BuildLargeToothedPinion();
CMeshBuilder BuildLargeToothedPinionRing();
// Tri-axle gear: a thin 57-tooth wheel with a hub.
CMeshBuilder BuildTriAxleGear();
// Tri-axle contrate gear: a disc with 52 teeth standing on its -z side.
CMeshBuilder BuildTriAxleContrate();
