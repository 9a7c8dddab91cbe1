/*
 * Describes a 15.5-inch CNarrowStrip, catalogue index 765, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235r, CNarrowStrip, kVersionableSchema)

C235r::C235r(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235r::GetCatalogueIndex()
{
    return 765;
}

double C235r::GetLength()
{
    return 15.5;
}
