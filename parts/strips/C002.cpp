/*
 * Supplies the strip at catalogue index 10, 5.5 long, with its own weight but the inherited
 * thickness.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C002, CStrip, kVersionableSchema)

C002::C002(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C002::GetCatalogueIndex()
{
    return 10;
}

double C002::GetLength()
{
    return 5.5;
}

double C002::GetWeight()
{
    return 10.0;
}
