#pragma once

#include <vector>

// The catalogue indices of every class of the gear families, in catalogue
// order of their families.
std::vector<int> GearIndices();
// The drive parts: sprockets, gear rings, the geared hub, clutches, pawls,
// cams and the large toothed parts.
std::vector<int> DriveIndices();
