/*
 * Gives CFlatPlate the length 6.5, the width 1.0 and the catalogue index 336 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073l, CFlatPlate, kVersionableSchema)

C073l::C073l(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073l::GetCatalogueIndex()
{
    return 336;
}

double C073l::GetLength()
{
    return 6.5;
}

double C073l::GetWidth()
{
    return 1.0;
}
