/*
 * Gives CFlatPlate the length 9.5, the width 2.5 and the catalogue index 355 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C075b, CFlatPlate, kVersionableSchema)

C075b::C075b(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C075b::GetCatalogueIndex()
{
    return 355;
}

double C075b::GetLength()
{
    return 9.5;
}

double C075b::GetWidth()
{
    return 2.5;
}
