/*
 * A road wheel drawn from a mesh turned over about x, with eight extra holes in a circle around
 * its axis.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C187b, CWheel, kVersionableSchema)

C187b::C187b(CModel* model) : CWheel(model)
{
    Init(model, 11);
}

int C187b::GetCatalogueIndex()
{
    return 630;
}

double C187b::GetWeight()
{
    return 25.0;
}

double C187b::GetBoundingRadius()
{
    return 4.5;
}

CMesh* C187b::GetMesh()
{
    return &RoadWheel187bMesh();
}

void C187b::PlaceMesh()
{
    glTranslated(0, 0, 0.390625);
    glRotated(180, 1, 0, 0);
}

const SWheelBoss* C187b::GetBoss()
{
    static constexpr SWheelBoss kBoss{0.25, 0.75, 0.125, 0, 0};
    return &kBoss;
}

void C187b::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(180, 1, 0, 0);
}

std::unique_ptr<CPart> C187b::CreateGrubScrew(CModel* model)
{
    return CreatePartOfClass(model, "C037b");
}

void C187b::PlaceOtherHoles()
{
    // The wheel is set up with 11 holes; this method fills indices 1 to 8 and leaves 0, 9 and 10
    // alone.
    if (m_holes.size() < 11)
        return;
    for (int i = 0; i < 8; ++i)
    {
        // Steps of 45 degrees on a radius of 0.5: i = 2 gives (0, 0.5) for hole 3.
        const double a = i * 45.0 * M_PI / 180;
        PlaceVirtualHole(1 + i, 0.5 * std::cos(a), 0.5 * std::sin(a), 0.1875, GetThickness());
    }
}
