/*
 * Gives CFlatPlate the length 2.0, the width 1.0 and the catalogue index 329 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073c, CFlatPlate, kVersionableSchema)

C073c::C073c(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073c::GetCatalogueIndex()
{
    return 329;
}

double C073c::GetLength()
{
    return 2.0;
}

double C073c::GetWidth()
{
    return 1.0;
}
