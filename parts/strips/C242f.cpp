/*
 * Describes a 4-inch CObtuseAngleGirder, catalogue index 783; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242f, CObtuseAngleGirder, kVersionableSchema)

C242f::C242f(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242f::GetCatalogueIndex()
{
    return 783;
}

double C242f::GetLength()
{
    return 4.0;
}
