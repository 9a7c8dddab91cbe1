/*
 * Defines a serializable CStripPlate of 8.5 by 2.5 inches, catalogue entry 664, set up by
 * SetUpPlate on construction.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C195e, CStripPlate, kVersionableSchema)

C195e::C195e(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C195e::GetCatalogueIndex()
{
    return 664;
}

double C195e::GetLength()
{
    return 8.5;
}

double C195e::GetWidth()
{
    return 2.5;
}
