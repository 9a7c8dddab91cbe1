/*
 * Defines a spoked wheel drawn from a mesh, with a boss and three holes that the constructor adds
 * only when given a model.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C019a, CWheel, kVersionableSchema)

C019a::C019a(CModel* model) : CWheel(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(3);
    PlaceHoles();
}

int C019a::GetCatalogueIndex()
{
    return 69;
}

double C019a::GetWeight()
{
    return 13.0;
}

double C019a::GetBoundingRadius()
{
    return 3.0;
}

CMesh* C019a::GetMesh()
{
    return &SpokedWheelMesh();
}

void C019a::PlaceMesh()
{
    // GL applies the turn first, so a mesh point at height z ends up at 0.203125 - z.
    glTranslated(0, 0, 0.203125);
    glRotated(180, 1, 0, 0);
}

const SWheelBoss* C019a::GetBoss()
{
    static constexpr SWheelBoss kBoss{0.1875, 0.640625, 0.125, 0, 0};
    return &kBoss;
}

std::unique_ptr<CPart> C019a::CreateGrubScrew(CModel* model)
{
    return CreatePartOfClass(model, "C069");
}
