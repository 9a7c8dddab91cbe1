/*
 * Describes a 4.5-inch CNarrowStrip, catalogue index 754, that overrides the weight with 4.5 and
 * inherits its hole count.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235d, CNarrowStrip, kVersionableSchema)

C235d::C235d(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235d::GetCatalogueIndex()
{
    return 754;
}

double C235d::GetLength()
{
    return 4.5;
}

double C235d::GetWeight()
{
    return 4.5;
}
