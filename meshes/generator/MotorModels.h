#pragma once

#include "ElectricalModels.h"

#include <vector>

// The parametric models of the motors' and gearboxes' mesh-drawn pieces.
// Each is modelled in inches in its piece's own frame (where its holes are)
// and stored in the frame its class draws it in, before the class's local
// transform and the scale of its unit.
std::vector<SElectricalMesh> BuildMotorMeshes();
