/*
 * Gives CFlatPlate the length 3.5, the width 2.5 and the catalogue index 319 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C071, CFlatPlate, kVersionableSchema)

C071::C071(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C071::GetCatalogueIndex()
{
    return 319;
}

double C071::GetLength()
{
    return 3.5;
}

double C071::GetWidth()
{
    return 2.5;
}
