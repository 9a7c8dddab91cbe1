/*
 * Gives CFlatPlate the length 3.5, the width 1.0 and the catalogue index 332 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073f, CFlatPlate, kVersionableSchema)

C073f::C073f(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073f::GetCatalogueIndex()
{
    return 332;
}

double C073f::GetLength()
{
    return 3.5;
}

double C073f::GetWidth()
{
    return 1.0;
}
