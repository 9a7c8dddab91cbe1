/*
 * Supplies the strip at catalogue index 9, 10.5 long, with inherited thickness and weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001k, CStrip, kVersionableSchema)

C001k::C001k(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001k::GetCatalogueIndex()
{
    return 9;
}

double C001k::GetLength()
{
    return 10.5;
}
