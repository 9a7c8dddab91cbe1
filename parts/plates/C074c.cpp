/*
 * Gives CFlatPlate the length 3.5, the width 1.5 and the catalogue index 343 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074c, CFlatPlate, kVersionableSchema)

C074c::C074c(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074c::GetCatalogueIndex()
{
    return 343;
}

double C074c::GetLength()
{
    return 3.5;
}

double C074c::GetWidth()
{
    return 1.5;
}
