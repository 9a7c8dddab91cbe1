/*
 * Describes an 8.5-inch CObtuseAngleGirder, catalogue index 788; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242m, CObtuseAngleGirder, kVersionableSchema)

C242m::C242m(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242m::GetCatalogueIndex()
{
    return 788;
}

double C242m::GetLength()
{
    return 8.5;
}
