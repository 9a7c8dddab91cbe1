/*
 * Describes a mesh-drawn reel with ten holes, five in each of two parallel flanges.
 */
#include "parts/composite/MeshParts.h"

TV_IMPLEMENT_SERIAL(C556, CMeshPart, kVersionableSchema)

C556::C556(CModel* model) : CMeshPart(model)
{
    Init(model, 10);
}

int C556::GetCatalogueIndex()
{
    return 922;
}

double C556::GetThickness()
{
    return 0.06299212598425197;
}

double C556::GetWeight()
{
    return 14.0;
}

double C556::GetBoundingRadius()
{
    return 3.5;
}

EElectricalMesh C556::GetMesh() const
{
    return EElectricalMesh::reel;
}

std::span<const SHoleSpec> C556::GetHoleTable()
{
    constexpr double t = 0.06299212598425197;
    constexpr double z = 0.4688976377952756;
    // Each flange has holes from x -1 to 1 in steps of 0.5. The flange centres lie at -z and z,
    // which leaves a gap of 2 * 0.4689 - 0.0630 = 0.8748, and the far row is turned 180 degrees.
    static const SHoleSpec kHoles[] = {{-1, 0, -z, 0, 0, 0, 0, t},    {-0.5, 0, -z, 0, 0, 0, 0, t},
                                       {0, 0, -z, 0, 0, 0, 0, t},     {0.5, 0, -z, 0, 0, 0, 0, t},
                                       {1, 0, -z, 0, 0, 0, 0, t},     {-1, 0, z, 180, 0, 0, 0, t},
                                       {-0.5, 0, z, 180, 0, 0, 0, t}, {0, 0, z, 180, 0, 0, 0, t},
                                       {0.5, 0, z, 180, 0, 0, 0, t},  {1, 0, z, 180, 0, 0, 0, t}};
    return kHoles;
}
