/*
 * Describes a 6.5-inch CNarrowStrip, catalogue index 753, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235c, CNarrowStrip, kVersionableSchema)

C235c::C235c(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235c::GetCatalogueIndex()
{
    return 753;
}

double C235c::GetLength()
{
    return 6.5;
}
