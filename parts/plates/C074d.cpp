/*
 * Gives CFlatPlate the length 4.5, the width 1.5 and the catalogue index 344 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074d, CFlatPlate, kVersionableSchema)

C074d::C074d(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074d::GetCatalogueIndex()
{
    return 344;
}

double C074d::GetLength()
{
    return 4.5;
}

double C074d::GetWidth()
{
    return 1.5;
}
