/*
 * Describes a 1-inch CNarrowAngleGirder, catalogue index 805; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275, CNarrowAngleGirder, kVersionableSchema)

C275::C275(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275::GetCatalogueIndex()
{
    return 805;
}

double C275::GetLength()
{
    return 1.0;
}
