/*
 * Describes a 6.5-inch CNarrowFlatGirder, catalogue index 834; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280j, CNarrowFlatGirder, kVersionableSchema)

C280j::C280j(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280j::GetCatalogueIndex()
{
    return 834;
}

double C280j::GetLength()
{
    return 6.5;
}
