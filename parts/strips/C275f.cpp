/*
 * Describes a 4-inch CNarrowAngleGirder, catalogue index 811; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275f, CNarrowAngleGirder, kVersionableSchema)

C275f::C275f(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275f::GetCatalogueIndex()
{
    return 811;
}

double C275f::GetLength()
{
    return 4.0;
}
