/*
 * Describes a 36.5-inch CObtuseAngleGirder, catalogue index 795; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242u, CObtuseAngleGirder, kVersionableSchema)

C242u::C242u(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242u::GetCatalogueIndex()
{
    return 795;
}

double C242u::GetLength()
{
    return 36.5;
}
