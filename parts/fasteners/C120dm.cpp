/*
 * Defines a shock absorber body with one hole, index 479, that supplies the shared male mesh.
 */
#include "parts/fasteners/Springs.h"

#include "meshes/Meshes.h"

TV_IMPLEMENT_SERIAL(C120dm, CShockAbsorberBody, kVersionableSchema)

C120dm::C120dm(CModel* model) : CShockAbsorberBody(model)
{
    Init(model, 1);
}

int C120dm::GetCatalogueIndex()
{
    return 479;
}

CMesh& C120dm::GetMesh()
{
    return ShockMaleMesh();
}
