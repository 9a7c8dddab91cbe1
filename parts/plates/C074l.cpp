/*
 * Gives CFlatPlate the length 10.5, the width 1.5 and the catalogue index 350 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074l, CFlatPlate, kVersionableSchema)

C074l::C074l(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074l::GetCatalogueIndex()
{
    return 350;
}

double C074l::GetLength()
{
    return 10.5;
}

double C074l::GetWidth()
{
    return 1.5;
}
