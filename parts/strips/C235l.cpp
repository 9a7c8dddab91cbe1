/*
 * Describes an 8.5-inch CNarrowStrip, catalogue index 760, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235l, CNarrowStrip, kVersionableSchema)

C235l::C235l(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235l::GetCatalogueIndex()
{
    return 760;
}

double C235l::GetLength()
{
    return 8.5;
}
