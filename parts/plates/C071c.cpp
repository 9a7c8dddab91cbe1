/*
 * Gives CFlatPlate the length 9.5, the width 4.5 and the catalogue index 322 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C071c, CFlatPlate, kVersionableSchema)

C071c::C071c(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C071c::GetCatalogueIndex()
{
    return 322;
}

double C071c::GetLength()
{
    return 9.5;
}

double C071c::GetWidth()
{
    return 4.5;
}
