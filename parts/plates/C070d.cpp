/*
 * Gives CFlatPlate the length 9.5, the width 5.5 and the catalogue index 317 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C070d, CFlatPlate, kVersionableSchema)

C070d::C070d(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C070d::GetCatalogueIndex()
{
    return 317;
}

double C070d::GetLength()
{
    return 9.5;
}

double C070d::GetWidth()
{
    return 5.5;
}
