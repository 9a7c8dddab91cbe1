/*
 * Defines a serializable CStripPlate of 12.5 by 3.5 inches, catalogue entry 670, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C197d, CStripPlate, kVersionableSchema)

C197d::C197d(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C197d::GetCatalogueIndex()
{
    return 670;
}

double C197d::GetLength()
{
    return 12.5;
}

double C197d::GetWidth()
{
    return 3.5;
}
