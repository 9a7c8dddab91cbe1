/*
 * Builds a thin curved strip from the same CurvedStripShape for holes and outline; its constructor
 * makes no default bends.
 */
#include "parts/strips/CurvedRingCatalogue.h"

TV_IMPLEMENT_SERIAL(CB584, CBendablePart, kVersionableSchema)

CB584::CB584(CModel* model) : CBendablePart(model)
{
    // Without a model no holes are added or placed.
    if (!model)
        return;
    TakeModelDefaults(model);
    // The holes are added before PlaceHoles lays them out, eight for the shape's eight angles.
    AddHoles(8);
    PlaceHoles();
}

int CB584::GetCatalogueIndex()
{
    return 959;
}

double CB584::GetLength()
{
    return 4.0;
}

double CB584::GetThickness()
{
    return 0.0184;
}

double CB584::GetWeight()
{
    return 7.2727272727272725;
}

void CB584::PlaceHoles()
{
    PlaceCurvedStripHoles(*this, CurvedStripShape());
}

void CB584::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildCurvedStripOutline(*this, CurvedStripShape(), outline, normals);
}
