/*
 * Gives CFlatPlate the length 6.5, the width 2.5 and the catalogue index 354 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C075a, CFlatPlate, kVersionableSchema)

C075a::C075a(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C075a::GetCatalogueIndex()
{
    return 354;
}

double C075a::GetLength()
{
    return 6.5;
}

double C075a::GetWidth()
{
    return 2.5;
}
