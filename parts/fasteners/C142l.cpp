/*
 * A mesh tyre for parts 244 and 100, mounted at a small negative axial offset, with its mesh
 * turned a quarter about y.
 */
#include "parts/fasteners/Tyres.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C142l, CMeshTyre, kVersionableSchema)

C142l::C142l(CModel* model) : CMeshTyre(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    PlaceHoles();
}

int C142l::GetCatalogueIndex()
{
    return 527;
}

CMesh& C142l::GetMesh()
{
    return Tyre142lMesh();
}

int C142l::MountOn(CPart* part)
{
    return MountTyre(*this, part, {244, 100}, -0.025390625);
}

void C142l::PlaceMesh()
{
    glRotated(90, 0, 1, 0);
}
