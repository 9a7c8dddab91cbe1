/*
 * Describes a mesh-drawn part with one hole at its origin; the count passed to Init matches the
 * single row of the hole table.
 */
#include "parts/composite/MeshParts.h"

TV_IMPLEMENT_SERIAL(C258, CMeshPart, kVersionableSchema)

C258::C258(CModel* model) : CMeshPart(model)
{
    Init(model, 1);
}

int C258::GetCatalogueIndex()
{
    return 798;
}

double C258::GetThickness()
{
    return 0.28125;
}

double C258::GetWeight()
{
    return 0.5;
}

double C258::GetBoundingRadius()
{
    return 0.75;
}

EElectricalMesh C258::GetMesh() const
{
    return EElectricalMesh::clutchSpring;
}

std::span<const SHoleSpec> C258::GetHoleTable()
{
    // Repeats the value GetThickness returns, so the two change together.
    constexpr double t = 0.28125;
    static const SHoleSpec kHoles[] = {{0, 0, 0, 0, 0, 0, 0, t}};
    return kHoles;
}
