/*
 * Describes a 10.5-inch CObtuseAngleGirder, catalogue index 790; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242p, CObtuseAngleGirder, kVersionableSchema)

C242p::C242p(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242p::GetCatalogueIndex()
{
    return 790;
}

double C242p::GetLength()
{
    return 10.5;
}
