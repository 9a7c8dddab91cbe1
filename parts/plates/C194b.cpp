/*
 * Defines a serializable CPlasticPlate of 3.5 by 2.5 inches, catalogue entry 655, set up through
 * SetUpPlate with its own hole count.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C194b, CPlasticPlate, kVersionableSchema)

C194b::C194b(CModel* model) : CPlasticPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C194b::GetCatalogueIndex()
{
    return 655;
}

double C194b::GetLength()
{
    return 3.5;
}

double C194b::GetWidth()
{
    return 2.5;
}

double C194b::GetWeight()
{
    return 2.2;
}
