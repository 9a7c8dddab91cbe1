/*
 * Describes a 5.5 by 3.5 flat plate with a weight of its own.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C052a, CFlatPlate, kVersionableSchema)

C052a::C052a(CModel* model) : CFlatPlate(model)
{
    // Called here and not in the base constructor, where GetLength and GetWidth would not yet be
    // this class's.
    SetUpFromModel(model, GetHoleCount());
}

int C052a::GetCatalogueIndex()
{
    return 274;
}

double C052a::GetLength()
{
    return 5.5;
}

double C052a::GetWidth()
{
    return 3.5;
}

double C052a::GetWeight()
{
    return 54.755555555555546;
}
