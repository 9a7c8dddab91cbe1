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

// A closed tube between the radii about the axis through origin, from z0 to
// z1 along it, n steps round, added to the mesh.
void Tube(CMeshBuilder& mesh, SVec origin, SVec axis, SVec u, SVec v, double inner, double outer, double z0,
          double z1, int n);

// A hole through a holed slab: its centre (u, v) on the slab's faces, its
// radius, and for a slot the distance between its end centres along the
// direction `angle` (radians from u).
struct SSlabHole
{
    double u, v;
    double radius;
    double slot = 0;
    double angle = 0;
};

// A closed rectangular slab [u0, u1] x [v0, v1] x [w0, w1] in the frame
// origin + u U + v V + w (U x V), U and V orthonormal, with round holes and
// slots right through it along U x V, each of `segments` steps round, added
// to the mesh. The faces are a grid whose lines pass either side of every
// hole; a hole's cell is joined to its edge by fans from the cell's corners,
// so that no cell meets another at more than its corners. Throws when a hole
// leaves the slab or another hole's lines cross it.
void HoledSlab(CMeshBuilder& mesh, SVec origin, SVec u, SVec v, double u0, double u1, double v0, double v1,
               double w0, double w1, const std::vector<SSlabHole>& holes, int segments = 16);
