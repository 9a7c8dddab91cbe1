/*
 * Defines a serializable CTransparentPlate of 5.5 by 1.5 inches, catalogue entry 649, whose
 * constructor hands its hole count to SetUpPlate.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C193d, CTransparentPlate, kVersionableSchema)

C193d::C193d(CModel* model) : CTransparentPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C193d::GetCatalogueIndex()
{
    return 649;
}

double C193d::GetLength()
{
    return 5.5;
}

double C193d::GetWidth()
{
    return 1.5;
}

double C193d::GetWeight()
{
    return 2.6666666666666665;
}
