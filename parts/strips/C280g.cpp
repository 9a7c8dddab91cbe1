/*
 * Describes a 4.5-inch CNarrowFlatGirder, catalogue index 832; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280g, CNarrowFlatGirder, kVersionableSchema)

C280g::C280g(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280g::GetCatalogueIndex()
{
    return 832;
}

double C280g::GetLength()
{
    return 4.5;
}
