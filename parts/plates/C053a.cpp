/*
 * Describes a 4.5 by 2.5 flat plate, the size of C053, with its own weight and the same end slot
 * length.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C053a, CFlatPlate, kVersionableSchema)

C053a::C053a(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C053a::GetCatalogueIndex()
{
    return 281;
}

double C053a::GetLength()
{
    return 4.5;
}

double C053a::GetWidth()
{
    return 2.5;
}

double C053a::GetWeight()
{
    return 32.0;
}

double C053a::GetEndSlotLength()
{
    return 0.09375;
}
