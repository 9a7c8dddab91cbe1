/*
 * Describes a 4.5-inch CNarrowAngleGirder, catalogue index 812; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275g, CNarrowAngleGirder, kVersionableSchema)

C275g::C275g(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275g::GetCatalogueIndex()
{
    return 812;
}

double C275g::GetLength()
{
    return 4.5;
}
