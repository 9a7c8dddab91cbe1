/*
 * Defines a shock absorber body with one hole, index 478, that supplies the shared female mesh.
 */
#include "parts/fasteners/Springs.h"

#include "meshes/Meshes.h"

TV_IMPLEMENT_SERIAL(C120df, CShockAbsorberBody, kVersionableSchema)

C120df::C120df(CModel* model) : CShockAbsorberBody(model)
{
    Init(model, 1);
}

int C120df::GetCatalogueIndex()
{
    return 478;
}

CMesh& C120df::GetMesh()
{
    return ShockFemaleMesh();
}
