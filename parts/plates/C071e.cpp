/*
 * Gives CFlatPlate the length 6.5, the width 4.5 and the catalogue index 324 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C071e, CFlatPlate, kVersionableSchema)

C071e::C071e(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C071e::GetCatalogueIndex()
{
    return 324;
}

double C071e::GetLength()
{
    return 6.5;
}

double C071e::GetWidth()
{
    return 4.5;
}
