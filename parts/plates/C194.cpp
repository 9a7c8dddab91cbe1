/*
 * Defines a serializable CPlasticPlate of 2.5 by 1.5 inches, catalogue entry 653, set up through
 * SetUpPlate with its own hole count.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C194, CPlasticPlate, kVersionableSchema)

C194::C194(CModel* model) : CPlasticPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C194::GetCatalogueIndex()
{
    return 653;
}

double C194::GetLength()
{
    return 2.5;
}

double C194::GetWidth()
{
    return 1.5;
}

double C194::GetWeight()
{
    return 1.5;
}
