/*
 * Describes a square transparent plate with sides of 2.5, given as two values that must change
 * together.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C193a, CTransparentPlate, kVersionableSchema)

C193a::C193a(CModel* model) : CTransparentPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C193a::GetCatalogueIndex()
{
    return 646;
}

double C193a::GetLength()
{
    return 2.5;
}

double C193a::GetWidth()
{
    return 2.5;
}

double C193a::GetWeight()
{
    return 2.0;
}
