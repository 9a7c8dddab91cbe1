/*
 * Describes a flexible plate of 5.5 by 2.5; the weight is fixed and does not follow a changed
 * size.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C192, CFlexiblePlate, kVersionableSchema)

C192::C192(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C192::GetCatalogueIndex()
{
    return 644;
}

double C192::GetLength()
{
    return 5.5;
}

double C192::GetWidth()
{
    return 2.5;
}

double C192::GetWeight()
{
    return 14.25;
}
