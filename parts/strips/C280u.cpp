/*
 * Describes a 36.5-inch CNarrowFlatGirder, catalogue index 844; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280u, CNarrowFlatGirder, kVersionableSchema)

C280u::C280u(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280u::GetCatalogueIndex()
{
    return 844;
}

double C280u::GetLength()
{
    return 36.5;
}
