/*
 * Describes a 7.5 by 3.5 flat plate; CFlatPlate supplies the weight and everything else not
 * overridden here.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C052b, CFlatPlate, kVersionableSchema)

C052b::C052b(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C052b::GetCatalogueIndex()
{
    return 275;
}

double C052b::GetLength()
{
    return 7.5;
}

double C052b::GetWidth()
{
    return 3.5;
}
