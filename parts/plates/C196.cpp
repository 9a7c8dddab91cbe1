/*
 * Defines a serializable CStripPlate of 9.5 by 2.5 inches, catalogue entry 665, whose constructor
 * passes the hole count to SetUpPlate.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C196, CStripPlate, kVersionableSchema)

C196::C196(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C196::GetCatalogueIndex()
{
    return 665;
}

double C196::GetLength()
{
    return 9.5;
}

double C196::GetWidth()
{
    return 2.5;
}

double C196::GetWeight()
{
    return 45.6;
}
