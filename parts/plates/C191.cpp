/*
 * Describes a flexible plate of 4.5 by 2.5, asking GetHoleCount for the number of holes to set up.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C191, CFlexiblePlate, kVersionableSchema)

C191::C191(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C191::GetCatalogueIndex()
{
    return 643;
}

double C191::GetLength()
{
    return 4.5;
}

double C191::GetWidth()
{
    return 2.5;
}

double C191::GetWeight()
{
    return 11.333333333333334;
}
