/*
 * Describes a 9.5-inch CNarrowFlatGirder, catalogue index 837; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280m, CNarrowFlatGirder, kVersionableSchema)

C280m::C280m(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280m::GetCatalogueIndex()
{
    return 837;
}

double C280m::GetLength()
{
    return 9.5;
}
