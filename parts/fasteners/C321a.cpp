/*
 * Supplies CWheel with a mesh turned into place and three virtual holes, numbered 0 to 2.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C321a, CWheel, kVersionableSchema)

C321a::C321a(CModel* model) : CWheel(model)
{
    Init(model, 3);
}

int C321a::GetCatalogueIndex()
{
    return 854;
}

double C321a::GetWeight()
{
    return 3.0;
}

double C321a::GetBoundingRadius()
{
    return 1.5;
}

CMesh* C321a::GetMesh()
{
    return &SplitSteeringWheelMesh();
}

void C321a::PlaceMesh()
{
    // GL applies the later call first: the mesh turns about x, then about z.
    glRotated(90, 0, 0, 1);
    glRotated(90, 1, 0, 0);
}

void C321a::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(90, 0, 0, 1);
}

void C321a::PlaceOtherHoles()
{
    // Each hole is lowered by half of its excess over t: for t = 0.05, hole 0 gets z = -0.1 and
    // the others -0.075.
    const double t = GetThickness();
    PlaceVirtualHole(0, 0, 0, -(0.25 - t) / 2, 0.25, 2);
    PlaceVirtualHole(1, 0, -0.25, -(0.2 - t) / 2, 0.2);
    PlaceVirtualHole(2, 0, 0.25, -(0.2 - t) / 2, 0.2);
}
