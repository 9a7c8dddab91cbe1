/*
 * Supplies the strip at catalogue index 6, 15.5 long, overriding the thickness but keeping the
 * inherited weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001f, CStrip, kVersionableSchema)

C001f::C001f(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001f::GetCatalogueIndex()
{
    return 6;
}

double C001f::GetLength()
{
    return 15.5;
}

double C001f::GetThickness()
{
    return 0.048;
}
