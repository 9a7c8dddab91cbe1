/*
 * Rubber ring whose body is drawn from a mesh and which mounts, with no offset, on catalogue index
 * 633.
 */
#include "parts/fasteners/Tyres.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

TV_IMPLEMENT_SERIAL(Ca045, CRubberRing, kVersionableSchema)

Ca045::Ca045(CModel* model) : CRubberRing(model)
{
    // A null model ends the setup here, before the defaults are taken and the mesh's edge flags
    // prepared.
    if (!model)
        return;
    TakeModelDefaults(model);
    PlaceHoles();
}

int Ca045::GetCatalogueIndex()
{
    return 941;
}

void Ca045::PlaceHoles()
{
    // No section: the body is the mesh.
    TyreA045Mesh().PrepareEdgeFlags();
}

int Ca045::DrawGeometry(CRenderState& state)
{
    TyreA045Mesh().Draw(*this, state, 1, 1);
    return 1;
}

int Ca045::MountOn(CPart* part)
{
    return MountTyre(*this, part, {633}, 0);
}
