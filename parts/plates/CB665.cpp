/*
 * Describes a flexible plate by index, size and weight alone; the constructor takes the number of
 * holes from GetHoleCount.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(CB665, CFlexiblePlate, kVersionableSchema)

CB665::CB665(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int CB665::GetCatalogueIndex()
{
    return 962;
}

double CB665::GetLength()
{
    return 2.5;
}

double CB665::GetWidth()
{
    return 2.0;
}

double CB665::GetWeight()
{
    return 6.75;
}
