/*
 * Describes a 7.5-inch CObtuseAngleGirder, catalogue index 787; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242l, CObtuseAngleGirder, kVersionableSchema)

C242l::C242l(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242l::GetCatalogueIndex()
{
    return 787;
}

double C242l::GetLength()
{
    return 7.5;
}
