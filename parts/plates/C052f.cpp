/*
 * Describes a square flat plate, 3.5 each way, with everything but size and index left to
 * CFlatPlate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C052f, CFlatPlate, kVersionableSchema)

C052f::C052f(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C052f::GetCatalogueIndex()
{
    return 278;
}

double C052f::GetLength()
{
    return 3.5;
}

double C052f::GetWidth()
{
    return 3.5;
}
