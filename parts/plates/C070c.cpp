/*
 * Gives CFlatPlate the length 7.5, the width 5.5 and the catalogue index 316 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C070c, CFlatPlate, kVersionableSchema)

C070c::C070c(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C070c::GetCatalogueIndex()
{
    return 316;
}

double C070c::GetLength()
{
    return 7.5;
}

double C070c::GetWidth()
{
    return 5.5;
}
