/*
 * Gives CFlatPlate the length 2.5, the width 1.0 and the catalogue index 330 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073d, CFlatPlate, kVersionableSchema)

C073d::C073d(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073d::GetCatalogueIndex()
{
    return 330;
}

double C073d::GetLength()
{
    return 2.5;
}

double C073d::GetWidth()
{
    return 1.0;
}
