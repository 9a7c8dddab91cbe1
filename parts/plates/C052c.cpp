/*
 * Describes a 9.5 by 3.5 flat plate, with its hole count taken from GetHoleCount during
 * construction.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C052c, CFlatPlate, kVersionableSchema)

C052c::C052c(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C052c::GetCatalogueIndex()
{
    return 276;
}

double C052c::GetLength()
{
    return 9.5;
}

double C052c::GetWidth()
{
    return 3.5;
}
