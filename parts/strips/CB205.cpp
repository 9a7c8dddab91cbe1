/*
 * Builds a bendable curved strip whose holes and outline both come from the shared
 * CurvedStripShape, so they stay matched.
 */
#include "parts/strips/CurvedRingCatalogue.h"

TV_IMPLEMENT_SERIAL(CB205, CBendablePart, kVersionableSchema)

CB205::CB205(CModel* model) : CBendablePart(model)
{
    // Without a model the part gets no defaults, bends or holes here.
    if (!model)
        return;
    TakeModelDefaults(model);
    CreateDefaultBends();
    // Eight matches the shape's angles: seven steps of pi/28 span pi/4.
    AddHoles(8);
    PlaceHoles();
}

int CB205::GetCatalogueIndex()
{
    return 953;
}

double CB205::GetLength()
{
    return 4.0;
}

double CB205::GetThickness()
{
    return 0.028;
}

double CB205::GetWeight()
{
    return 7.2727272727272725;
}

void CB205::PlaceHoles()
{
    PlaceCurvedStripHoles(*this, CurvedStripShape());
}

void CB205::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildCurvedStripOutline(*this, CurvedStripShape(), outline, normals);
}
