/*
 * Describes an 8.5-inch CNarrowFlatGirder, catalogue index 836; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280l, CNarrowFlatGirder, kVersionableSchema)

C280l::C280l(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280l::GetCatalogueIndex()
{
    return 836;
}

double C280l::GetLength()
{
    return 8.5;
}
