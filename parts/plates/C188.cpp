/*
 * Describes a flexible plate of 2.5 by 1.5; its weight is a separate figure that does not follow
 * the size.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C188, CFlexiblePlate, kVersionableSchema)

C188::C188(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C188::GetCatalogueIndex()
{
    return 637;
}

double C188::GetLength()
{
    return 2.5;
}

double C188::GetWidth()
{
    return 1.5;
}

double C188::GetWeight()
{
    return 3.75;
}
