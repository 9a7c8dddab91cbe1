/*
 * Describes a 3.5-inch CNarrowStrip, catalogue index 752, that overrides the weight with 3.5 and
 * inherits its hole count.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235b, CNarrowStrip, kVersionableSchema)

C235b::C235b(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235b::GetCatalogueIndex()
{
    return 752;
}

double C235b::GetLength()
{
    return 3.5;
}

double C235b::GetWeight()
{
    return 3.5;
}
