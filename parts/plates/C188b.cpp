/*
 * Describes a flexible plate of 4.5 by 1.5; a changed size needs its fixed weight changed by hand.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C188b, CFlexiblePlate, kVersionableSchema)

C188b::C188b(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C188b::GetCatalogueIndex()
{
    return 639;
}

double C188b::GetLength()
{
    return 4.5;
}

double C188b::GetWidth()
{
    return 1.5;
}

double C188b::GetWeight()
{
    return 6.75;
}
