/*
 * Describes a 15.5-inch CNarrowAngleGirder, catalogue index 821; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275r, CNarrowAngleGirder, kVersionableSchema)

C275r::C275r(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275r::GetCatalogueIndex()
{
    return 821;
}

double C275r::GetLength()
{
    return 15.5;
}
