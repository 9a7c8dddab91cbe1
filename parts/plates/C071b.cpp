/*
 * Gives CFlatPlate the length 7.5, the width 4.5 and the catalogue index 321 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C071b, CFlatPlate, kVersionableSchema)

C071b::C071b(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C071b::GetCatalogueIndex()
{
    return 321;
}

double C071b::GetLength()
{
    return 7.5;
}

double C071b::GetWidth()
{
    return 4.5;
}
