/*
 * Defines a serializable CStripPlate of 7.5 by 2.5 inches, catalogue entry 659, whose constructor
 * passes the hole count to SetUpPlate.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C195, CStripPlate, kVersionableSchema)

C195::C195(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C195::GetCatalogueIndex()
{
    return 659;
}

double C195::GetLength()
{
    return 7.5;
}

double C195::GetWidth()
{
    return 2.5;
}

double C195::GetWeight()
{
    return 36.0;
}
