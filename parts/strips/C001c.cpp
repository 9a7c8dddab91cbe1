/*
 * Supplies the strip at catalogue index 3, 24.5 long, overriding the thickness but keeping the
 * inherited weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C001c, CStrip, kVersionableSchema)

C001c::C001c(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C001c::GetCatalogueIndex()
{
    return 3;
}

double C001c::GetLength()
{
    return 24.5;
}

double C001c::GetThickness()
{
    return 0.048;
}
