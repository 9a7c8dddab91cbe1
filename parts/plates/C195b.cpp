/*
 * Defines a serializable CStripPlate of 7.5 by 1.5 inches, catalogue entry 661, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C195b, CStripPlate, kVersionableSchema)

C195b::C195b(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C195b::GetCatalogueIndex()
{
    return 661;
}

double C195b::GetLength()
{
    return 7.5;
}

double C195b::GetWidth()
{
    return 1.5;
}
