/*
 * Gives CFlatPlate the length 2.5, the width 1.5 and the catalogue index 342 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C074b, CFlatPlate, kVersionableSchema)

C074b::C074b(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C074b::GetCatalogueIndex()
{
    return 342;
}

double C074b::GetLength()
{
    return 2.5;
}

double C074b::GetWidth()
{
    return 1.5;
}
