/*
 * Describes a transparent plate of 2.5 by 1.5, with its hole count taken from GetHoleCount during
 * construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C193, CTransparentPlate, kVersionableSchema)

C193::C193(CModel* model) : CTransparentPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C193::GetCatalogueIndex()
{
    return 645;
}

double C193::GetLength()
{
    return 2.5;
}

double C193::GetWidth()
{
    return 1.5;
}

double C193::GetWeight()
{
    return 1.0;
}
