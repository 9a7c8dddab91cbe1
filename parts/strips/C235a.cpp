/*
 * Describes a 3-inch CNarrowStrip, catalogue index 751, that overrides the weight with 3.0 and
 * inherits its hole count.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235a, CNarrowStrip, kVersionableSchema)

C235a::C235a(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235a::GetCatalogueIndex()
{
    return 751;
}

double C235a::GetLength()
{
    return 3.0;
}

double C235a::GetWeight()
{
    return 3.0;
}
