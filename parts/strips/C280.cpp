/*
 * Describes a 1-inch CNarrowFlatGirder, catalogue index 825; everything but index and length comes
 * from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280, CNarrowFlatGirder, kVersionableSchema)

C280::C280(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280::GetCatalogueIndex()
{
    return 825;
}

double C280::GetLength()
{
    return 1.0;
}
