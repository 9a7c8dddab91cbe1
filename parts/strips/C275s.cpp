/*
 * Describes an 18.5-inch CNarrowAngleGirder, catalogue index 822; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275s, CNarrowAngleGirder, kVersionableSchema)

C275s::C275s(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275s::GetCatalogueIndex()
{
    return 822;
}

double C275s::GetLength()
{
    return 18.5;
}
