#pragma once

#include <vector>

// The catalogue indices of every class of the gear families, in catalogue
// order of their families.
std::vector<int> GearIndices();
