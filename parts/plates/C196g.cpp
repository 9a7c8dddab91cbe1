/*
 * Defines a serializable CStripPlate of 12.5 by 5.5 inches, catalogue entry 668, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C196g, CStripPlate, kVersionableSchema)

C196g::C196g(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C196g::GetCatalogueIndex()
{
    return 668;
}

double C196g::GetLength()
{
    return 12.5;
}

double C196g::GetWidth()
{
    return 5.5;
}
