/*
 * Describes a 10.5-inch CNarrowFlatGirder, catalogue index 838; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280n, CNarrowFlatGirder, kVersionableSchema)

C280n::C280n(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280n::GetCatalogueIndex()
{
    return 838;
}

double C280n::GetLength()
{
    return 10.5;
}
