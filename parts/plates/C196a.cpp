/*
 * Defines a serializable CStripPlate of 9.5 by 3.5 inches, catalogue entry 666, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C196a, CStripPlate, kVersionableSchema)

C196a::C196a(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C196a::GetCatalogueIndex()
{
    return 666;
}

double C196a::GetLength()
{
    return 9.5;
}

double C196a::GetWidth()
{
    return 3.5;
}
