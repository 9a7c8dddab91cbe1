#pragma once

#include "MeshBuilder.h"

#include <string>
#include <utility>
#include <vector>

// The parametric models of the electrical set, the battery boxes and the
// rigid mesh-drawn parts, in inches, in the frames their classes draw them in
// (before each class's own local transform). Every group is one or more
// closed solids; the trailing groups are the ones a class may draw in its
// third colour.
struct SElectricalMesh
{
    std::string symbol; // the groups array that meshes/ElectricalMeshes.cpp declares
    double scale;       // inches to the stored unit
    std::vector<std::pair<std::string, CMeshBuilder>> groups;
};

std::vector<SElectricalMesh> BuildElectricalMeshes();
