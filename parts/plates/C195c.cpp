/*
 * Defines a serializable CStripPlate of 9.5 by 1.5 inches, catalogue entry 662, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C195c, CStripPlate, kVersionableSchema)

C195c::C195c(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C195c::GetCatalogueIndex()
{
    return 662;
}

double C195c::GetLength()
{
    return 9.5;
}

double C195c::GetWidth()
{
    return 1.5;
}
