/*
 * Describes a 7.5-inch CNarrowStrip, catalogue index 759, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235k, CNarrowStrip, kVersionableSchema)

C235k::C235k(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235k::GetCatalogueIndex()
{
    return 759;
}

double C235k::GetLength()
{
    return 7.5;
}
