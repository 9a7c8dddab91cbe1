/*
 * Defines a serializable CTransparentPlate of 3.5 by 1.5 inches, catalogue entry 651; the
 * constructor leaves the setup to SetUpPlate.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C193f, CTransparentPlate, kVersionableSchema)

C193f::C193f(CModel* model) : CTransparentPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C193f::GetCatalogueIndex()
{
    return 651;
}

double C193f::GetLength()
{
    return 3.5;
}

double C193f::GetWidth()
{
    return 1.5;
}

double C193f::GetWeight()
{
    return 4.5;
}
