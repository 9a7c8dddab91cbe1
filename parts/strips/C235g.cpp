/*
 * Describes a 1.5-inch CNarrowStrip, catalogue index 757, that overrides the weight with 1.5 and
 * inherits its hole count.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235g, CNarrowStrip, kVersionableSchema)

C235g::C235g(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235g::GetCatalogueIndex()
{
    return 757;
}

double C235g::GetLength()
{
    return 1.5;
}

double C235g::GetWeight()
{
    return 1.5;
}
