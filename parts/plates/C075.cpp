/*
 * Gives CFlatPlate the length 7.5, the width 2.5 and the catalogue index 353 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C075, CFlatPlate, kVersionableSchema)

C075::C075(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C075::GetCatalogueIndex()
{
    return 353;
}

double C075::GetLength()
{
    return 7.5;
}

double C075::GetWidth()
{
    return 2.5;
}
