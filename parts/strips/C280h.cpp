/*
 * Describes a 5.5-inch CNarrowFlatGirder, catalogue index 833; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280h, CNarrowFlatGirder, kVersionableSchema)

C280h::C280h(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280h::GetCatalogueIndex()
{
    return 833;
}

double C280h::GetLength()
{
    return 5.5;
}
