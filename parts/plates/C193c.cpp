/*
 * Describes a transparent plate of 4.5 by 2.5, set up with whatever number of holes GetHoleCount
 * returns.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C193c, CTransparentPlate, kVersionableSchema)

C193c::C193c(CModel* model) : CTransparentPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C193c::GetCatalogueIndex()
{
    return 648;
}

double C193c::GetLength()
{
    return 4.5;
}

double C193c::GetWidth()
{
    return 2.5;
}

double C193c::GetWeight()
{
    return 4.0;
}
