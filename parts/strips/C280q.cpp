/*
 * Describes a 12.5-inch CNarrowFlatGirder, catalogue index 840; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280q, CNarrowFlatGirder, kVersionableSchema)

C280q::C280q(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280q::GetCatalogueIndex()
{
    return 840;
}

double C280q::GetLength()
{
    return 12.5;
}
