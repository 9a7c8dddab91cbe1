/*
 * Defines a serializable CTransparentPlate of 4.5 by 1.5 inches, catalogue entry 652; the
 * constructor leaves the setup to SetUpPlate.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C193g, CTransparentPlate, kVersionableSchema)

C193g::C193g(CModel* model) : CTransparentPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C193g::GetCatalogueIndex()
{
    return 652;
}

double C193g::GetLength()
{
    return 4.5;
}

double C193g::GetWidth()
{
    return 1.5;
}

double C193g::GetWeight()
{
    return 5.0;
}
