/*
 * Gives CFlatPlate the length 6.5, the width 1.5 and the catalogue index 346 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074f, CFlatPlate, kVersionableSchema)

C074f::C074f(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074f::GetCatalogueIndex()
{
    return 346;
}

double C074f::GetLength()
{
    return 6.5;
}

double C074f::GetWidth()
{
    return 1.5;
}
