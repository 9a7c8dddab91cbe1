/*
 * Gives CFlatPlate the length 7.5, the width 1.5 and the catalogue index 347 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074g, CFlatPlate, kVersionableSchema)

C074g::C074g(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074g::GetCatalogueIndex()
{
    return 347;
}

double C074g::GetLength()
{
    return 7.5;
}

double C074g::GetWidth()
{
    return 1.5;
}
