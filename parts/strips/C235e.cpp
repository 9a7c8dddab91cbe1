/*
 * Describes a 4-inch CNarrowStrip, catalogue index 755, with its hole count and weight left to the
 * base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235e, CNarrowStrip, kVersionableSchema)

C235e::C235e(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235e::GetCatalogueIndex()
{
    return 755;
}

double C235e::GetLength()
{
    return 4.0;
}
