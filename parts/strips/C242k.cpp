/*
 * Describes a 6.5-inch CObtuseAngleGirder, catalogue index 786; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242k, CObtuseAngleGirder, kVersionableSchema)

C242k::C242k(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242k::GetCatalogueIndex()
{
    return 786;
}

double C242k::GetLength()
{
    return 6.5;
}
