/*
 * Gives CFlatPlate the length 8.5, the width 1.5 and the catalogue index 348 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074h, CFlatPlate, kVersionableSchema)

C074h::C074h(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074h::GetCatalogueIndex()
{
    return 348;
}

double C074h::GetLength()
{
    return 8.5;
}

double C074h::GetWidth()
{
    return 1.5;
}
