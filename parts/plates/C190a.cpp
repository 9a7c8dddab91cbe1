/*
 * Describes a flexible plate of 3.5 by 2.5 whose weight is a fixed figure, not one computed from
 * its size.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C190a, CFlexiblePlate, kVersionableSchema)

C190a::C190a(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C190a::GetCatalogueIndex()
{
    return 642;
}

double C190a::GetLength()
{
    return 3.5;
}

double C190a::GetWidth()
{
    return 2.5;
}

double C190a::GetWeight()
{
    return 9.068181818181818;
}
