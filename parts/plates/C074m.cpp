/*
 * Gives CFlatPlate the length 11.5, the width 1.5 and the catalogue index 351 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074m, CFlatPlate, kVersionableSchema)

C074m::C074m(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074m::GetCatalogueIndex()
{
    return 351;
}

double C074m::GetLength()
{
    return 11.5;
}

double C074m::GetWidth()
{
    return 1.5;
}
