/*
 * Describes a 5.5-inch CObtuseAngleGirder, catalogue index 785; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242h, CObtuseAngleGirder, kVersionableSchema)

C242h::C242h(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242h::GetCatalogueIndex()
{
    return 785;
}

double C242h::GetLength()
{
    return 5.5;
}
