/*
 * A wheel centre drawn from a mesh that is only shifted, with one central hole and three small
 * ones around it.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C187e, CWheel, kVersionableSchema)

C187e::C187e(CModel* model) : CWheel(model)
{
    Init(model, 4);
}

int C187e::GetCatalogueIndex()
{
    return 634;
}

double C187e::GetWeight()
{
    return 13.0;
}

double C187e::GetBoundingRadius()
{
    return 1.75;
}

CMesh* C187e::GetMesh()
{
    return &WheelCentreMesh();
}

void C187e::PlaceMesh()
{
    glTranslated(-1.21, 1.2, 1.78);
}

void C187e::PlaceOtherHoles()
{
    if (m_holes.size() < 4)
        return;
    PlaceVirtualHole(0, 0, 0, 0.155, 0.31);
    int hole = 1;
    for (const double degrees : {180.0, 300.0, 420.0})
    {
        // Angles are measured from +y, so 180 gives (0, -0.3), and 300 and 420 give about (-0.26,
        // 0.15) and (0.26, 0.15).
        const double a = degrees * M_PI / 180;
        PlaceVirtualHole(hole++, 0.3 * std::sin(a), 0.3 * std::cos(a), 0.02, 0.04);
    }
}
