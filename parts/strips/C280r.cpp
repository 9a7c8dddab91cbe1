/*
 * Describes a 15.5-inch CNarrowFlatGirder, catalogue index 841; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280r, CNarrowFlatGirder, kVersionableSchema)

C280r::C280r(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280r::GetCatalogueIndex()
{
    return 841;
}

double C280r::GetLength()
{
    return 15.5;
}
