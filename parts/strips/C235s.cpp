/*
 * Describes an 18.5-inch CNarrowStrip, catalogue index 766, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235s, CNarrowStrip, kVersionableSchema)

C235s::C235s(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235s::GetCatalogueIndex()
{
    return 766;
}

double C235s::GetLength()
{
    return 18.5;
}
