/*
 * Describes a flexible plate of 3.5 by 1.5, taking its hole count from GetHoleCount instead of a
 * number written here.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C188a, CFlexiblePlate, kVersionableSchema)

C188a::C188a(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C188a::GetCatalogueIndex()
{
    return 638;
}

double C188a::GetLength()
{
    return 3.5;
}

double C188a::GetWidth()
{
    return 1.5;
}

double C188a::GetWeight()
{
    return 5.25;
}
