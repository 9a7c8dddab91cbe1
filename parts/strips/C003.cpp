/*
 * Supplies the strip at catalogue index 13, 3.5 long, with its own weight but the inherited
 * thickness.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C003, CStrip, kVersionableSchema)

C003::C003(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C003::GetCatalogueIndex()
{
    return 13;
}

double C003::GetLength()
{
    return 3.5;
}

double C003::GetWeight()
{
    return 6.25;
}
