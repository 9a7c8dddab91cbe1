/*
 * Describes a mesh-drawn part with six holes, four through two parallel faces and two across them.
 */
#include "parts/composite/MeshParts.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C260b, CMeshPart, kVersionableSchema)

C260b::C260b(CModel* model) : CMeshPart(model)
{
    Init(model, 6);
}

int C260b::GetCatalogueIndex()
{
    return 800;
}

double C260b::GetThickness()
{
    return 0.12125984251968505;
}

double C260b::GetWeight()
{
    return 2.0;
}

double C260b::GetBoundingRadius()
{
    return 1.5;
}

EElectricalMesh C260b::GetMesh() const
{
    return EElectricalMesh::mobileDoubleBracket;
}

std::span<const SHoleSpec> C260b::GetHoleTable()
{
    constexpr double t = 0.12125984251968505;
    // The first four rows lie at z 0.0565 and 0.4199, the far pair turned 180 degrees. Halfway
    // between is (0.0565 + 0.4199) / 2 = 0.2382, the z of the last two rows.
    static const SHoleSpec kHoles[] = {
        {0, 0, 0.05649606299212599, 0, 0, 0, 0, t},
        {0.5, 0, 0.05649606299212599, 0, 0, 0, 0, t},
        {0, 0, 0.4198818897637795, 180, 0, 0, 0, t},
        {0.5, 0, 0.4198818897637795, 180, 0, 0, 0, t},
        {t / 2, 0.3771653543307087, 0.23818897637795275, 0, 90, 0, 0, t},
        {t / 2 + 0.3779527559055118, 0.3771653543307087, 0.23818897637795275, 0, -90, 0, 0, t}};
    return kHoles;
}

void C260b::ApplyExtraTransform(CMatrixStack& stack)
{
    // The z shift is that same midpoint; x 0.25 is halfway between the holes at 0 and 0.5.
    stack.Translate(0.25f, float(0.18503937007874016), float(0.23818897637795275));
}
