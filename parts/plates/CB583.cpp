/*
 * Describes a flexible plate by index, size and weight alone, and sets it up with the number of
 * holes that GetHoleCount returns.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(CB583, CFlexiblePlate, kVersionableSchema)

CB583::CB583(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int CB583::GetCatalogueIndex()
{
    return 958;
}

double CB583::GetLength()
{
    return 3.5;
}

double CB583::GetWidth()
{
    return 2.0;
}

double CB583::GetWeight()
{
    return 6.75;
}
