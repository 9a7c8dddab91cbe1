/*
 * Supplies the strip at catalogue index 8, 8.5 long, with inherited thickness and weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001h, CStrip, kVersionableSchema)

C001h::C001h(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001h::GetCatalogueIndex()
{
    return 8;
}

double C001h::GetLength()
{
    return 8.5;
}
