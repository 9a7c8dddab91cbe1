/*
 * Describes a 2-inch CNarrowFlatGirder, catalogue index 827; everything but index and length comes
 * from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280b, CNarrowFlatGirder, kVersionableSchema)

C280b::C280b(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280b::GetCatalogueIndex()
{
    return 827;
}

double C280b::GetLength()
{
    return 2.0;
}
