/*
 * Supplies the strip at catalogue index 2, 7.5 long, with its own thickness and weight replacing
 * the inherited ones.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001b, CStrip, kVersionableSchema)

C001b::C001b(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001b::GetCatalogueIndex()
{
    return 2;
}

double C001b::GetLength()
{
    return 7.5;
}

double C001b::GetThickness()
{
    return 0.048;
}

double C001b::GetWeight()
{
    return 20.508;
}
