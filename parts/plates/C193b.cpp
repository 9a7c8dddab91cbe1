/*
 * Describes a transparent plate of 3.5 by 2.5; its weight is a fixed figure, independent of the
 * size.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C193b, CTransparentPlate, kVersionableSchema)

C193b::C193b(CModel* model) : CTransparentPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C193b::GetCatalogueIndex()
{
    return 647;
}

double C193b::GetLength()
{
    return 3.5;
}

double C193b::GetWidth()
{
    return 2.5;
}

double C193b::GetWeight()
{
    return 2.2;
}
