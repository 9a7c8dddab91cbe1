/*
 * Defines a serializable CPlasticPlate of 4.5 by 2.5 inches, catalogue entry 656, set up through
 * SetUpPlate with its own hole count.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C194c, CPlasticPlate, kVersionableSchema)

C194c::C194c(CModel* model) : CPlasticPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C194c::GetCatalogueIndex()
{
    return 656;
}

double C194c::GetLength()
{
    return 4.5;
}

double C194c::GetWidth()
{
    return 2.5;
}

double C194c::GetWeight()
{
    return 4.0;
}
