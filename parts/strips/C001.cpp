/*
 * Supplies the strip at catalogue index 0, 12.5 long, with its own thickness and weight replacing
 * the inherited ones.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001, CStrip, kVersionableSchema)

C001::C001(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001::GetCatalogueIndex()
{
    return 0;
}

double C001::GetLength()
{
    return 12.5;
}

double C001::GetThickness()
{
    return 0.048;
}

double C001::GetWeight()
{
    return 34.18181818181818;
}
