/*
 * Describes a mesh-drawn strip with five holes in a row, centred on the origin.
 */
#include "parts/composite/MeshParts.h"

TV_IMPLEMENT_SERIAL(C260c, CMeshPart, kVersionableSchema)

C260c::C260c(CModel* model) : CMeshPart(model)
{
    // The count has to match the rows of the hole table below.
    Init(model, 5);
}

int C260c::GetCatalogueIndex()
{
    return 801;
}

double C260c::GetThickness()
{
    return 0.25;
}

double C260c::GetWeight()
{
    return 2.0;
}

double C260c::GetBoundingRadius()
{
    return 1.5;
}

EElectricalMesh C260c::GetMesh() const
{
    return EElectricalMesh::narrowSpacerStrip;
}

std::span<const SHoleSpec> C260c::GetHoleTable()
{
    constexpr double t = 0.25;
    // The holes step by 0.25 from -0.5 to 0.5, and their length t repeats the value of
    // GetThickness.
    static const SHoleSpec kHoles[] = {{-0.5, 0, 0, 0, 0, 0, 0, t},
                                       {-0.25, 0, 0, 0, 0, 0, 0, t},
                                       {0, 0, 0, 0, 0, 0, 0, t},
                                       {0.25, 0, 0, 0, 0, 0, 0, t},
                                       {0.5, 0, 0, 0, 0, 0, 0, t}};
    return kHoles;
}
