/*
 * Describes a 15.5-inch CObtuseAngleGirder, catalogue index 792; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242r, CObtuseAngleGirder, kVersionableSchema)

C242r::C242r(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242r::GetCatalogueIndex()
{
    return 792;
}

double C242r::GetLength()
{
    return 15.5;
}
