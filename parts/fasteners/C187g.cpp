/*
 * A wheel with a single central hole, drawn from a mesh.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C187g, CWheel, kVersionableSchema)

C187g::C187g(CModel* model) : CWheel(model)
{
    Init(model, 1);
}

int C187g::GetCatalogueIndex()
{
    return 635;
}

double C187g::GetWeight()
{
    return 13.0;
}

double C187g::GetBoundingRadius()
{
    return 1.5;
}

CMesh* C187g::GetMesh()
{
    return &Wheel187gMesh();
}

void C187g::PlaceMesh()
{
    // The mesh is first turned a quarter about x and then moved along the part's z.
    glTranslated(0, 0, 0.087890625);
    glRotated(90, 1, 0, 0);
}

void C187g::PlaceOtherHoles()
{
    PlaceVirtualHole(0, 0, 0, 0, 0.6640625);
}
