/*
 * Gives CFlatPlate the length 7.5, the width 1.0 and the catalogue index 337 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073m, CFlatPlate, kVersionableSchema)

C073m::C073m(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073m::GetCatalogueIndex()
{
    return 337;
}

double C073m::GetLength()
{
    return 7.5;
}

double C073m::GetWidth()
{
    return 1.0;
}
