/*
 * Supplies CWheel with a mesh, its placing and one virtual hole.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C321, CWheel, kVersionableSchema)

C321::C321(CModel* model) : CWheel(model)
{
    Init(model, 1);
}

int C321::GetCatalogueIndex()
{
    return 853;
}

double C321::GetWeight()
{
    return 3.0;
}

double C321::GetBoundingRadius()
{
    return 1.5;
}

CMesh* C321::GetMesh()
{
    return &SteeringWheel321Mesh();
}

void C321::PlaceMesh()
{
    // This is half of the hole's 0.2353515625. GL applies the later call first, so the mesh turns
    // about x and then shifts.
    glTranslated(0, 0, -0.11767578125);
    glRotated(90, 1, 0, 0);
}

void C321::ApplyExtraTransform(CMatrixStack& stack)
{
    // The shift equals the hole's full thickness.
    stack.Translate(0, 0, 0.2353515625f);
}

void C321::PlaceOtherHoles()
{
    PlaceVirtualHole(0, 0, 0, 0, 0.2353515625);
}
