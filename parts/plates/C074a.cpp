/*
 * Gives CFlatPlate the length 2.0, the width 1.5 and the catalogue index 341 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074a, CFlatPlate, kVersionableSchema)

C074a::C074a(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074a::GetCatalogueIndex()
{
    return 341;
}

double C074a::GetLength()
{
    return 2.0;
}

double C074a::GetWidth()
{
    return 1.5;
}
