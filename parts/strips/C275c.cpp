/*
 * Describes a 2.5-inch CNarrowAngleGirder, catalogue index 808; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275c, CNarrowAngleGirder, kVersionableSchema)

C275c::C275c(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275c::GetCatalogueIndex()
{
    return 808;
}

double C275c::GetLength()
{
    return 2.5;
}
