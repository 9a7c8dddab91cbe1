/*
 * Describes an 11.5-inch CNarrowFlatGirder, catalogue index 839; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280p, CNarrowFlatGirder, kVersionableSchema)

C280p::C280p(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280p::GetCatalogueIndex()
{
    return 839;
}

double C280p::GetLength()
{
    return 11.5;
}
