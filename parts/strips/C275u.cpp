/*
 * Describes a 36.5-inch CNarrowAngleGirder, catalogue index 824; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275u, CNarrowAngleGirder, kVersionableSchema)

C275u::C275u(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275u::GetCatalogueIndex()
{
    return 824;
}

double C275u::GetLength()
{
    return 36.5;
}
