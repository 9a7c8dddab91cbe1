/*
 * A tyre drawn from a mesh turned a quarter about y, whose axial mounting offset depends on the
 * pulley that receives it.
 */
#include "parts/fasteners/Tyres.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C142j, CMeshTyre, kVersionableSchema)

C142j::C142j(CModel* model) : CMeshTyre(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    PlaceHoles();
}

int C142j::GetCatalogueIndex()
{
    return 526;
}

CMesh& C142j::GetMesh()
{
    return Tyre142jMesh();
}

int C142j::MountOn(CPart* part)
{
    // Further along the axis on the turned half-inch pulleys.
    const double d =
        part && (part->GetCatalogueIndex() == 98 || part->GetCatalogueIndex() == 96) ? 0.09375 : 0;
    // Indices 98 and 96 get 0.09375, while 99 and 95 get 0.
    return MountTyre(*this, part, {98, 96, 99, 95}, d);
}

void C142j::PlaceMesh()
{
    glRotated(90, 0, 1, 0);
}
