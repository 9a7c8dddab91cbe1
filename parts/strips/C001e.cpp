/*
 * Supplies the strip at catalogue index 5, 6.5 long, with inherited thickness and weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001e, CStrip, kVersionableSchema)

C001e::C001e(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001e::GetCatalogueIndex()
{
    return 5;
}

double C001e::GetLength()
{
    return 6.5;
}
