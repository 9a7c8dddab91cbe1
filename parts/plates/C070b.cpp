/*
 * Gives CFlatPlate the length 5.5, the width 5.5 and the catalogue index 315 of this square plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C070b, CFlatPlate, kVersionableSchema)

C070b::C070b(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C070b::GetCatalogueIndex()
{
    return 315;
}

double C070b::GetLength()
{
    return 5.5;
}

double C070b::GetWidth()
{
    return 5.5;
}
