/*
 * Describes a 24.5-inch CNarrowFlatGirder, catalogue index 843; everything but index and length
 * comes from the base.
 */
#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C280t, CNarrowFlatGirder, kVersionableSchema)

C280t::C280t(CModel* model) : CNarrowFlatGirder(model)
{
    SetUpFromModel(model);
}

int C280t::GetCatalogueIndex()
{
    return 843;
}

double C280t::GetLength()
{
    return 24.5;
}
