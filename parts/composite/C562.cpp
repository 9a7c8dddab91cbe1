/*
 * Describes a mesh-drawn bell with one hole at the centre and two pairs mirrored across it.
 */
#include "parts/composite/MeshParts.h"

TV_IMPLEMENT_SERIAL(C562, CMeshPart, kVersionableSchema)

C562::C562(CModel* model) : CMeshPart(model)
{
    Init(model, 5);
}

int C562::GetCatalogueIndex()
{
    return 924;
}

double C562::GetThickness()
{
    return 0.01968503937007874;
}

double C562::GetWeight()
{
    return 19.0;
}

double C562::GetBoundingRadius()
{
    return 3.0;
}

EElectricalMesh C562::GetMesh() const
{
    return EElectricalMesh::bell;
}

std::span<const SHoleSpec> C562::GetHoleTable()
{
    constexpr double t = 0.01968503937007874;
    // Each pair flips the sign of y and of the tilt: the inner holes lean by 8.0713 degrees, the
    // outer ones by a full 90. The number of rows matches the count given to Init.
    static const SHoleSpec kHoles[] = {{0, 0, 0, 0, 0, 0, 0, t},
                                       {0, 0.5, 0.03307086614173228, 8.0713, 0, 0, 0, t},
                                       {0, -0.5, 0.03307086614173228, -8.0713, 0, 0, 0, t},
                                       {0, 1.0393700787401574, 0.49606299212598426, 90, 0, 90, 0, t},
                                       {0, -1.0393700787401574, 0.49606299212598426, -90, 0, 90, 0, t}};
    return kHoles;
}
