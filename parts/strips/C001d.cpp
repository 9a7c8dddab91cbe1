/*
 * Supplies the strip at catalogue index 4, 18.5 long, overriding the thickness but keeping the
 * inherited weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001d, CStrip, kVersionableSchema)

C001d::C001d(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001d::GetCatalogueIndex()
{
    return 4;
}

double C001d::GetLength()
{
    return 18.5;
}

double C001d::GetThickness()
{
    return 0.048;
}
