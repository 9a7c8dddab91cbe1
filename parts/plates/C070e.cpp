/*
 * Gives CFlatPlate the length 12.5, the width 5.5 and the catalogue index 318 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C070e, CFlatPlate, kVersionableSchema)

C070e::C070e(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C070e::GetCatalogueIndex()
{
    return 318;
}

double C070e::GetLength()
{
    return 12.5;
}

double C070e::GetWidth()
{
    return 5.5;
}
