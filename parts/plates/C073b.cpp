/*
 * Gives CFlatPlate the length 1.5, the width 1.0 and the catalogue index 328 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073b, CFlatPlate, kVersionableSchema)

C073b::C073b(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073b::GetCatalogueIndex()
{
    return 328;
}

double C073b::GetLength()
{
    return 1.5;
}

double C073b::GetWidth()
{
    return 1.0;
}
