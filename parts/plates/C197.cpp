/*
 * Defines a serializable CStripPlate of 12.5 by 2.5 inches, catalogue entry 669, whose constructor
 * passes the hole count to SetUpPlate.
 */
#include "parts/plates/PlasticPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C197, CStripPlate, kVersionableSchema)

C197::C197(CModel* model) : CStripPlate(model)
{
    SetUpPlate(*this, model, GetHoleCount());
}

int C197::GetCatalogueIndex()
{
    return 669;
}

double C197::GetLength()
{
    return 12.5;
}

double C197::GetWidth()
{
    return 2.5;
}

double C197::GetWeight()
{
    return 60.0;
}
