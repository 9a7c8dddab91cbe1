/*
 * Describes a 1.5-inch CNarrowFlatGirder, catalogue index 826; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280a, CNarrowFlatGirder, kVersionableSchema)

C280a::C280a(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280a::GetCatalogueIndex()
{
    return 826;
}

double C280a::GetLength()
{
    return 1.5;
}
