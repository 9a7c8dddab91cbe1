/*
 * Supplies the strip at catalogue index 12, 5.0 long, with inherited thickness and weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C002c, CStrip, kVersionableSchema)

C002c::C002c(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C002c::GetCatalogueIndex()
{
    return 12;
}

double C002c::GetLength()
{
    return 5.0;
}
