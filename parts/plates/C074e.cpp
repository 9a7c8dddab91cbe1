/*
 * Gives CFlatPlate the length 5.5, the width 1.5 and the catalogue index 345 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074e, CFlatPlate, kVersionableSchema)

C074e::C074e(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074e::GetCatalogueIndex()
{
    return 345;
}

double C074e::GetLength()
{
    return 5.5;
}

double C074e::GetWidth()
{
    return 1.5;
}
