/*
 * Tyre drawn from a mesh without any shift, mounted through MountTyre on parts with one of four
 * catalogue indices.
 */
#include "parts/fasteners/Tyres.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C452, CMeshTyre, kVersionableSchema)

C452::C452(CModel* model) : CMeshTyre(model)
{
    // Without a model, neither the defaults nor the holes are set up.
    if (!model)
        return;
    TakeModelDefaults(model);
    PlaceHoles();
}

int C452::GetCatalogueIndex()
{
    return 856;
}

CMesh& C452::GetMesh()
{
    return Tyre452Mesh();
}

int C452::MountOn(CPart* part)
{
    // Indices 98 and 96 get the offset; 99, 95 and a null part get 0.
    const double d =
        part && (part->GetCatalogueIndex() == 98 || part->GetCatalogueIndex() == 96) ? 0.09375 : 0;
    return MountTyre(*this, part, {98, 96, 99, 95}, d);
}

int C452::DrawGeometry(CRenderState& state)
{
    // In inches and in place as it stands.
    GetMesh().Draw(*this, state, 1, 1);
    return 1;
}
