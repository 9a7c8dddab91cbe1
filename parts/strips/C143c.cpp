/*
 * Makes a flat four-inch ring with 17 holes; holes and outline both come from FourInchRing, which
 * keeps them matched.
 */
#include "parts/strips/CurvedRingCatalogue.h"

TV_IMPLEMENT_SERIAL(C143c, CBendablePart, kVersionableSchema)

C143c::C143c(CModel* model) : CBendablePart(model)
{
    // Without a model no holes are added here; otherwise they must exist before PlaceHoles can
    // position them.
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(17);
    PlaceHoles();
}

int C143c::GetCatalogueIndex()
{
    return 534;
}

double C143c::GetLength()
{
    return 4.0;
}

double C143c::GetThickness()
{
    return 0.028;
}

double C143c::GetWeight()
{
    return 15.0;
}

double C143c::GetRadius()
{
    return 1.5;
}

void C143c::PlaceHoles()
{
    PlaceFlatRingHoles(*this, FourInchRing());
}

void C143c::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildFlatRingOutline(*this, FourInchRing(), outline, normals);
}
