/*
 * Defines a serializable CStripPlate of 9.5 by 5.5 inches, catalogue entry 667, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C196f, CStripPlate, kVersionableSchema)

C196f::C196f(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C196f::GetCatalogueIndex()
{
    return 667;
}

double C196f::GetLength()
{
    return 9.5;
}

double C196f::GetWidth()
{
    return 5.5;
}
