/*
 * Gives CFlatPlate the length 12.5, the width 1.0 and the catalogue index 339 of this flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C073p, CFlatPlate, kVersionableSchema)

C073p::C073p(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C073p::GetCatalogueIndex()
{
    return 339;
}

double C073p::GetLength()
{
    return 12.5;
}

double C073p::GetWidth()
{
    return 1.0;
}
