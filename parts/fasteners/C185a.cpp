/*
 * A steering wheel drawn from a mesh turned over about x, with the same half turn applied to the
 * matrix stack in ApplyExtraTransform.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C185a, CWheel, kVersionableSchema)

C185a::C185a(CModel* model) : CWheel(model)
{
    Init(model, 3);
}

int C185a::GetCatalogueIndex()
{
    return 620;
}

double C185a::GetWeight()
{
    return 13.0;
}

double C185a::GetBoundingRadius()
{
    return 2.5;
}

CMesh* C185a::GetMesh()
{
    return &SteeringWheel185aMesh();
}

void C185a::PlaceMesh()
{
    // The turn acts on the mesh first, so this shift is along the part's +z.
    glTranslated(0, 0, 0.078125);
    glRotated(180, 1, 0, 0);
}

const SWheelBoss* C185a::GetBoss()
{
    static constexpr SWheelBoss kBoss{0.1875, 0.296875, 0.125, 1.0, 1};
    return &kBoss;
}

void C185a::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(180, 1, 0, 0);
}
