/*
 * Describes a 9.5-inch CNarrowAngleGirder, catalogue index 817; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275m, CNarrowAngleGirder, kVersionableSchema)

C275m::C275m(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275m::GetCatalogueIndex()
{
    return 817;
}

double C275m::GetLength()
{
    return 9.5;
}
