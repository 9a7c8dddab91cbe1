/*
 * Defines a serializable CPlasticPlate of 5.5 by 1.5 inches, catalogue entry 657, set up through
 * SetUpPlate with its own hole count.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C194d, CPlasticPlate, kVersionableSchema)

C194d::C194d(CModel* model) : CPlasticPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C194d::GetCatalogueIndex()
{
    return 657;
}

double C194d::GetLength()
{
    return 5.5;
}

double C194d::GetWidth()
{
    return 1.5;
}

double C194d::GetWeight()
{
    return 3.0;
}
