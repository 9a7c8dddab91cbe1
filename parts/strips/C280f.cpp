/*
 * Describes a 4-inch CNarrowFlatGirder, catalogue index 831; everything but index and length comes
 * from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280f, CNarrowFlatGirder, kVersionableSchema)

C280f::C280f(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280f::GetCatalogueIndex()
{
    return 831;
}

double C280f::GetLength()
{
    return 4.0;
}
