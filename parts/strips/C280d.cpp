/*
 * Describes a 3-inch CNarrowFlatGirder, catalogue index 829; everything but index and length comes
 * from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280d, CNarrowFlatGirder, kVersionableSchema)

C280d::C280d(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280d::GetCatalogueIndex()
{
    return 829;
}

double C280d::GetLength()
{
    return 3.0;
}
