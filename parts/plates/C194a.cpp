/*
 * Defines a serializable CPlasticPlate of 2.5 by 2.5 inches, catalogue entry 654, set up through
 * SetUpPlate with its own hole count.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C194a, CPlasticPlate, kVersionableSchema)

C194a::C194a(CModel* model) : CPlasticPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C194a::GetCatalogueIndex()
{
    return 654;
}

double C194a::GetLength()
{
    return 2.5;
}

double C194a::GetWidth()
{
    return 2.5;
}

double C194a::GetWeight()
{
    return 2.0;
}
