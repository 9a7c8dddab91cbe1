/*
 * A mesh tyre for parts 244 and 100, mounted at a positive axial offset.
 */
#include "parts/fasteners/Tyres.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C142m, CMeshTyre, kVersionableSchema)

C142m::C142m(CModel* model) : CMeshTyre(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    PlaceHoles();
}

int C142m::GetCatalogueIndex()
{
    return 528;
}

CMesh& C142m::GetMesh()
{
    return Tyre142mMesh();
}

int C142m::MountOn(CPart* part)
{
    return MountTyre(*this, part, {244, 100}, 0.107421875);
}

void C142m::PlaceMesh()
{
    // The mesh is turned first and then moved, so the shift runs along the part's own z.
    glTranslated(0, 0, 0.2744140625);
    glRotated(90, 0, 1, 0);
}
