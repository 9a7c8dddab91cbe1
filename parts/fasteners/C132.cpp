/*
 * Supplies a wheel with its mesh, the mesh's placing and its boss, and sets up three holes.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C132, CWheel, kVersionableSchema)

C132::C132(CModel* model) : CWheel(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(3);
    PlaceHoles();
}

int C132::GetCatalogueIndex()
{
    return 502;
}

double C132::GetWeight()
{
    return 140.0;
}

double C132::GetBoundingRadius()
{
    return 3.0;
}

CMesh* C132::GetMesh()
{
    return &FlywheelMesh();
}

void C132::PlaceMesh()
{
    // OpenGL applies these last to first: spin by -30 degrees, flip over, then shift along z.
    glTranslated(0, 0, -0.109375);
    glRotated(180, 1, 0, 0);
    glRotated(-30, 0, 0, 1);
}

const SWheelBoss* C132::GetBoss()
{
    // Static, so the returned pointer stays valid after the call.
    static constexpr SWheelBoss kBoss{0.1875, 0.53125, 0.25, 1.0, 1};
    return &kBoss;
}
