/*
 * Defines a serializable CStripPlate of 6.5 by 2.5 inches, catalogue entry 660, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C195a, CStripPlate, kVersionableSchema)

C195a::C195a(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C195a::GetCatalogueIndex()
{
    return 660;
}

double C195a::GetLength()
{
    return 6.5;
}

double C195a::GetWidth()
{
    return 2.5;
}
