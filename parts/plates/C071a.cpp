/*
 * Gives CFlatPlate the length 4.5, the width 4.5 and the catalogue index 320 of this square plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C071a, CFlatPlate, kVersionableSchema)

C071a::C071a(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C071a::GetCatalogueIndex()
{
    return 320;
}

double C071a::GetLength()
{
    return 4.5;
}

double C071a::GetWidth()
{
    return 4.5;
}
