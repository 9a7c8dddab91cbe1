/*
 * Gives CFlatPlate the length 12.5, the width 2.5 and the catalogue index 356 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C075c, CFlatPlate, kVersionableSchema)

C075c::C075c(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C075c::GetCatalogueIndex()
{
    return 356;
}

double C075c::GetLength()
{
    return 12.5;
}

double C075c::GetWidth()
{
    return 2.5;
}
