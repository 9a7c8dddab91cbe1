/*
 * Describes a 9.5-inch CNarrowStrip, catalogue index 761, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235m, CNarrowStrip, kVersionableSchema)

C235m::C235m(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235m::GetCatalogueIndex()
{
    return 761;
}

double C235m::GetLength()
{
    return 9.5;
}
