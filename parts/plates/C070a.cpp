/*
 * Gives CFlatPlate the length 5.5, the width 4.5 and the catalogue index 314 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C070a, CFlatPlate, kVersionableSchema)

C070a::C070a(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C070a::GetCatalogueIndex()
{
    return 314;
}

double C070a::GetLength()
{
    return 5.5;
}

double C070a::GetWidth()
{
    return 4.5;
}
