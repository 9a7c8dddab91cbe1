/*
 * Describes a 7.5-inch CNarrowFlatGirder, catalogue index 835; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280k, CNarrowFlatGirder, kVersionableSchema)

C280k::C280k(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280k::GetCatalogueIndex()
{
    return 835;
}

double C280k::GetLength()
{
    return 7.5;
}
