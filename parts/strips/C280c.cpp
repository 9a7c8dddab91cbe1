/*
 * Describes a 2.5-inch CNarrowFlatGirder, catalogue index 828; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280c, CNarrowFlatGirder, kVersionableSchema)

C280c::C280c(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280c::GetCatalogueIndex()
{
    return 828;
}

double C280c::GetLength()
{
    return 2.5;
}
