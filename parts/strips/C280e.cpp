/*
 * Describes a 3.5-inch CNarrowFlatGirder, catalogue index 830; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280e, CNarrowFlatGirder, kVersionableSchema)

C280e::C280e(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280e::GetCatalogueIndex()
{
    return 830;
}

double C280e::GetLength()
{
    return 3.5;
}
