/*
 * Describes a 2-inch CNarrowAngleGirder, catalogue index 807; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275b, CNarrowAngleGirder, kVersionableSchema)

C275b::C275b(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275b::GetCatalogueIndex()
{
    return 807;
}

double C275b::GetLength()
{
    return 2.0;
}
