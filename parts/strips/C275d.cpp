/*
 * Describes a 3-inch CNarrowAngleGirder, catalogue index 809; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275d, CNarrowAngleGirder, kVersionableSchema)

C275d::C275d(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275d::GetCatalogueIndex()
{
    return 809;
}

double C275d::GetLength()
{
    return 3.0;
}
