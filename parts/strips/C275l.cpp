/*
 * Describes an 8.5-inch CNarrowAngleGirder, catalogue index 816; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275l, CNarrowAngleGirder, kVersionableSchema)

C275l::C275l(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275l::GetCatalogueIndex()
{
    return 816;
}

double C275l::GetLength()
{
    return 8.5;
}
