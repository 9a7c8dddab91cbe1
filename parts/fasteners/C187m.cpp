/*
 * A wheel with a single central hole, drawn from a mesh.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C187m, CWheel, kVersionableSchema)

C187m::C187m(CModel* model) : CWheel(model)
{
    Init(model, 1);
}

int C187m::GetCatalogueIndex()
{
    return 636;
}

double C187m::GetWeight()
{
    return 13.0;
}

double C187m::GetBoundingRadius()
{
    return 1.5;
}

CMesh* C187m::GetMesh()
{
    return &Wheel187mMesh();
}

void C187m::PlaceMesh()
{
    // The shift comes after the quarter turn about x, so it follows the part's z and not the
    // mesh's.
    glTranslated(0, 0, 0.087890625);
    glRotated(90, 1, 0, 0);
}

void C187m::PlaceOtherHoles()
{
    PlaceVirtualHole(0, 0, 0, 0, 0.6666666666666666);
}
