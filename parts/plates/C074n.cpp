/*
 * Gives CFlatPlate the length 12.5, the width 1.5 and the catalogue index 352 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074n, CFlatPlate, kVersionableSchema)

C074n::C074n(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074n::GetCatalogueIndex()
{
    return 352;
}

double C074n::GetLength()
{
    return 12.5;
}

double C074n::GetWidth()
{
    return 1.5;
}
