/*
 * Describes a 3.5-inch CNarrowAngleGirder, catalogue index 810; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275e, CNarrowAngleGirder, kVersionableSchema)

C275e::C275e(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275e::GetCatalogueIndex()
{
    return 810;
}

double C275e::GetLength()
{
    return 3.5;
}
