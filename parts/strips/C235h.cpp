/*
 * Describes a 2-inch CNarrowStrip, catalogue index 758, that overrides the weight with 2.0 and
 * inherits its hole count.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235h, CNarrowStrip, kVersionableSchema)

C235h::C235h(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235h::GetCatalogueIndex()
{
    return 758;
}

double C235h::GetLength()
{
    return 2.0;
}

double C235h::GetWeight()
{
    return 2.0;
}
