/*
 * Describes a 6.5-inch CNarrowAngleGirder, catalogue index 814; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275j, CNarrowAngleGirder, kVersionableSchema)

C275j::C275j(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275j::GetCatalogueIndex()
{
    return 814;
}

double C275j::GetLength()
{
    return 6.5;
}
