/*
 * Gives CFlatPlate the length 1.0, the width 1.0 and the catalogue index 327 of this square plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073a, CFlatPlate, kVersionableSchema)

C073a::C073a(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073a::GetCatalogueIndex()
{
    return 327;
}

double C073a::GetLength()
{
    return 1.0;
}

double C073a::GetWidth()
{
    return 1.0;
}
