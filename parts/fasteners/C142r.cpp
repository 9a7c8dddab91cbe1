/*
 * A mesh tyre that mounts without offset on catalogue index 633 alone and leaves the mesh
 * placement to its base class.
 */
#include "parts/fasteners/Tyres.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

TV_IMPLEMENT_SERIAL(C142r, CMeshTyre, kVersionableSchema)

C142r::C142r(CModel* model) : CMeshTyre(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    PlaceHoles();
}

int C142r::GetCatalogueIndex()
{
    return 529;
}

CMesh& C142r::GetMesh()
{
    return Tyre142rMesh();
}

int C142r::MountOn(CPart* part)
{
    return MountTyre(*this, part, {633}, 0);
}
