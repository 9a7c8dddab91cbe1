/*
 * Gives CFlatPlate the length 12.5, the width 4.5 and the catalogue index 323 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C071d, CFlatPlate, kVersionableSchema)

C071d::C071d(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C071d::GetCatalogueIndex()
{
    return 323;
}

double C071d::GetLength()
{
    return 12.5;
}

double C071d::GetWidth()
{
    return 4.5;
}
