/*
 * A road wheel drawn from a mesh turned over about x, with the matching half turn in
 * ApplyExtraTransform and its own grub screw class.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C187_2, CWheel, kVersionableSchema)

C187_2::C187_2(CModel* model) : CWheel(model)
{
    Init(model, 3);
}

int C187_2::GetCatalogueIndex()
{
    return 626;
}

double C187_2::GetWeight()
{
    return 13.0;
}

double C187_2::GetBoundingRadius()
{
    return 2.5;
}

CMesh* C187_2::GetMesh()
{
    return &RoadWheel187_2Mesh();
}

void C187_2::PlaceMesh()
{
    // Applied after the turn, so the mesh moves towards the part's +z.
    glTranslated(0, 0, 0.234375);
    glRotated(180, 1, 0, 0);
}

const SWheelBoss* C187_2::GetBoss()
{
    static constexpr SWheelBoss kBoss{0.1875, 0.5625, 0.125, 0, 0};
    return &kBoss;
}

void C187_2::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(180, 1, 0, 0);
}

std::unique_ptr<CPart> C187_2::CreateGrubScrew(CModel* model)
{
    // The caller owns the new screw.
    return CreatePartOfClass(model, "C069");
}
