/*
 * Makes a flat six-inch ring with 17 holes; holes and outline both come from SixInchRing, which
 * keeps them matched.
 */
#include "parts/strips/CurvedRingCatalogue.h"

TV_IMPLEMENT_SERIAL(C143a_2, CBendablePart, kVersionableSchema)

C143a_2::C143a_2(CModel* model) : CBendablePart(model)
{
    // Without a model no holes are added here; otherwise they must exist before PlaceHoles can
    // position them.
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(17);
    PlaceHoles();
}

int C143a_2::GetCatalogueIndex()
{
    return 532;
}

double C143a_2::GetLength()
{
    return 6.0;
}

double C143a_2::GetThickness()
{
    return 0.028;
}

double C143a_2::GetWeight()
{
    return 17.0;
}

double C143a_2::GetRadius()
{
    return 2.5;
}

void C143a_2::PlaceHoles()
{
    PlaceFlatRingHoles(*this, SixInchRing());
}

void C143a_2::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildFlatRingOutline(*this, SixInchRing(), outline, normals);
}
