/*
 * Describes a 2-inch CStrip, catalogue index 884, as long as C529 but thinner, and with its own
 * weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C530, CStrip, kVersionableSchema)

C530::C530(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C530::GetCatalogueIndex()
{
    return 884;
}

double C530::GetLength()
{
    return 2.0;
}

double C530::GetThickness()
{
    return 0.006;
}

double C530::GetWeight()
{
    return 0.2;
}
