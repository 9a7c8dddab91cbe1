/*
 * Describes a 3-inch CObtuseAngleGirder, catalogue index 781; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242d, CObtuseAngleGirder, kVersionableSchema)

C242d::C242d(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242d::GetCatalogueIndex()
{
    return 781;
}

double C242d::GetLength()
{
    return 3.0;
}
