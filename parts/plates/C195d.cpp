/*
 * Defines a serializable CStripPlate of 12.5 by 1.5 inches, catalogue entry 663, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C195d, CStripPlate, kVersionableSchema)

C195d::C195d(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C195d::GetCatalogueIndex()
{
    return 663;
}

double C195d::GetLength()
{
    return 12.5;
}

double C195d::GetWidth()
{
    return 1.5;
}
