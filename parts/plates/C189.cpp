/*
 * Describes a flexible plate of 5.5 by 1.5, set up with the count that GetHoleCount returns during
 * construction.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C189, CFlexiblePlate, kVersionableSchema)

C189::C189(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C189::GetCatalogueIndex()
{
    return 640;
}

double C189::GetLength()
{
    return 5.5;
}

double C189::GetWidth()
{
    return 1.5;
}

double C189::GetWeight()
{
    return 8.666666666666666;
}
