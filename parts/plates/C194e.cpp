/*
 * Defines a serializable CPlasticPlate of 5.5 by 2.5 inches, catalogue entry 658, set up through
 * SetUpPlate with its own hole count.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C194e, CPlasticPlate, kVersionableSchema)

C194e::C194e(CModel* model) : CPlasticPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C194e::GetCatalogueIndex()
{
    return 658;
}

double C194e::GetLength()
{
    return 5.5;
}

double C194e::GetWidth()
{
    return 2.5;
}

double C194e::GetWeight()
{
    return 5.0;
}
