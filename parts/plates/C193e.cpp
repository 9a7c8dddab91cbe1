/*
 * Defines a serializable CTransparentPlate of 5.5 by 2.5 inches, catalogue entry 650; the
 * constructor leaves the setup to SetUpPlate.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C193e, CTransparentPlate, kVersionableSchema)

C193e::C193e(CModel* model) : CTransparentPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C193e::GetCatalogueIndex()
{
    return 650;
}

double C193e::GetLength()
{
    return 5.5;
}

double C193e::GetWidth()
{
    return 2.5;
}

double C193e::GetWeight()
{
    return 4.0;
}
