/*
 * Describes a 10.5-inch CNarrowAngleGirder, catalogue index 818; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275n, CNarrowAngleGirder, kVersionableSchema)

C275n::C275n(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275n::GetCatalogueIndex()
{
    return 818;
}

double C275n::GetLength()
{
    return 10.5;
}
