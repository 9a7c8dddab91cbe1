/*
 * Describes a 4.5 by 3.5 flat plate, with everything but size and index left to CFlatPlate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C052g, CFlatPlate, kVersionableSchema)

C052g::C052g(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C052g::GetCatalogueIndex()
{
    return 279;
}

double C052g::GetLength()
{
    return 4.5;
}

double C052g::GetWidth()
{
    return 3.5;
}
