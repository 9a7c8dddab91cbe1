/*
 * Describes a 10.5-inch CNarrowStrip, catalogue index 762, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235n, CNarrowStrip, kVersionableSchema)

C235n::C235n(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235n::GetCatalogueIndex()
{
    return 762;
}

double C235n::GetLength()
{
    return 10.5;
}
