/*
 * Describes an 18.5-inch CNarrowFlatGirder, catalogue index 842; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280s, CNarrowFlatGirder, kVersionableSchema)

C280s::C280s(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280s::GetCatalogueIndex()
{
    return 842;
}

double C280s::GetLength()
{
    return 18.5;
}
