/*
 * Supplies the strip at catalogue index 1, 9.5 long, with its own thickness and weight replacing
 * the inherited ones.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001a, CStrip, kVersionableSchema)

C001a::C001a(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001a::GetCatalogueIndex()
{
    return 1;
}

double C001a::GetLength()
{
    return 9.5;
}

double C001a::GetThickness()
{
    return 0.048;
}

double C001a::GetWeight()
{
    return 25.9768;
}
