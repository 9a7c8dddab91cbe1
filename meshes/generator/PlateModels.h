#pragma once

#include "MeshBuilder.h"

// The parametric models of the mesh-drawn sheet parts, in inches, in the
// frames their classes draw them in (after each class's own placement).

// Flanged plate 52: the 5 1/2 by 2 1/2 inch base from the origin corner,
// its four flanges rising towards +z.
CMeshBuilder BuildFlangedPlate52();
// Scientific hook 57a: the slotted eye at the origin, the shank down -y and
// the hook curling back up.
CMeshBuilder BuildScientificHook();
// Loaded hook 57b_2: the eye at (0, 0.58), a weight on the shank, the hook.
CMeshBuilder BuildLoadedHook();
// Small loaded hook 57c_2: the eye at (0, 0.5354), a ball weight, the hook.
CMeshBuilder BuildSmallLoadedHook();
// Rod and strip connector 212: the sheet round hole 0 and the sleeve round a
// rod along x at x = 0.5, in the frame its class turns into the part's.
CMeshBuilder BuildRodStripConnector();
// Three-way rod connector: the hub and three radial sleeves, turned likewise.
CMeshBuilder BuildThreeWayConnector();
// Plastic rack strip 110c: the strip along x with its teeth along +y.
CMeshBuilder BuildPlasticRackStrip();
// Flexible seat 177a: the strap along y with the seat across it.
CMeshBuilder BuildFlexibleSeat();
