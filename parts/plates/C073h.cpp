/*
 * Gives CFlatPlate the length 4.5, the width 1.0 and the catalogue index 334 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073h, CFlatPlate, kVersionableSchema)

C073h::C073h(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073h::GetCatalogueIndex()
{
    return 334;
}

double C073h::GetLength()
{
    return 4.5;
}

double C073h::GetWidth()
{
    return 1.0;
}
