/*
 * Describes a 5.5-inch CNarrowStrip, catalogue index 756, that overrides the weight with 5.5 and
 * inherits its hole count.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235f, CNarrowStrip, kVersionableSchema)

C235f::C235f(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235f::GetCatalogueIndex()
{
    return 756;
}

double C235f::GetLength()
{
    return 5.5;
}

double C235f::GetWeight()
{
    return 5.5;
}
