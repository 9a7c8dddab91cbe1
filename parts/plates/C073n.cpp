/*
 * Gives CFlatPlate the length 9.5, the width 1.0 and the catalogue index 338 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073n, CFlatPlate, kVersionableSchema)

C073n::C073n(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073n::GetCatalogueIndex()
{
    return 338;
}

double C073n::GetLength()
{
    return 9.5;
}

double C073n::GetWidth()
{
    return 1.0;
}
