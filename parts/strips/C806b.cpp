/*
 * Describes a one-inch narrow strip by its index, length and weight; the hole layout and thickness
 * are inherited from CNarrowStrip.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C806b, CNarrowStrip, kVersionableSchema)

C806b::C806b(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C806b::GetCatalogueIndex()
{
    return 933;
}

double C806b::GetLength()
{
    return 1.0;
}

double C806b::GetWeight()
{
    return 1.0;
}
