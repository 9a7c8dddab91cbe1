/*
 * Describes a square flexible plate with sides of 2.5; length and width are separate values and
 * must change together.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C190, CFlexiblePlate, kVersionableSchema)

C190::C190(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C190::GetCatalogueIndex()
{
    return 641;
}

double C190::GetLength()
{
    return 2.5;
}

double C190::GetWidth()
{
    return 2.5;
}

double C190::GetWeight()
{
    return 6.25;
}
