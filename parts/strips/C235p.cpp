/*
 * Describes an 11.5-inch CNarrowStrip, catalogue index 763, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235p, CNarrowStrip, kVersionableSchema)

C235p::C235p(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235p::GetCatalogueIndex()
{
    return 763;
}

double C235p::GetLength()
{
    return 11.5;
}
