/*
 * Describes a 2.5-inch CObtuseAngleGirder, catalogue index 780; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242c, CObtuseAngleGirder, kVersionableSchema)

C242c::C242c(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242c::GetCatalogueIndex()
{
    return 780;
}

double C242c::GetLength()
{
    return 2.5;
}
