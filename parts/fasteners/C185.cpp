/*
 * A steering wheel drawn from a mesh that is turned over about x. ApplyExtraTransform applies the
 * same half turn to a matrix stack.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C185, CWheel, kVersionableSchema)

C185::C185(CModel* model) : CWheel(model)
{
    Init(model, 3);
}

int C185::GetCatalogueIndex()
{
    return 617;
}

double C185::GetWeight()
{
    return 8.0;
}

double C185::GetBoundingRadius()
{
    return 2.0;
}

CMesh* C185::GetMesh()
{
    return &SteeringWheel185Mesh();
}

void C185::PlaceMesh()
{
    glRotated(180, 1, 0, 0);
}

const SWheelBoss* C185::GetBoss()
{
    // Static, so the returned pointer stays valid after the call.
    static constexpr SWheelBoss kBoss{0.1875, 0.296875, 0.125, 1.0, 1};
    return &kBoss;
}

void C185::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(180, 1, 0, 0);
}
