/*
 * Describes an 18.5-inch CObtuseAngleGirder, catalogue index 793; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242s, CObtuseAngleGirder, kVersionableSchema)

C242s::C242s(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242s::GetCatalogueIndex()
{
    return 793;
}

double C242s::GetLength()
{
    return 18.5;
}
