/*
 * Describes a 24.5-inch CNarrowStrip, catalogue index 767, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235t, CNarrowStrip, kVersionableSchema)

C235t::C235t(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235t::GetCatalogueIndex()
{
    return 767;
}

double C235t::GetLength()
{
    return 24.5;
}
