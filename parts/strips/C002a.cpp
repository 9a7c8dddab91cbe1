/*
 * Supplies the strip at catalogue index 11, 4.5 long, with its own weight but the inherited
 * thickness.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C002a, CStrip, kVersionableSchema)

C002a::C002a(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C002a::GetCatalogueIndex()
{
    return 11;
}

double C002a::GetLength()
{
    return 4.5;
}

double C002a::GetWeight()
{
    return 8.285714285714286;
}
