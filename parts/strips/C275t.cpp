/*
 * Describes a 24.5-inch CNarrowAngleGirder, catalogue index 823; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275t, CNarrowAngleGirder, kVersionableSchema)

C275t::C275t(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275t::GetCatalogueIndex()
{
    return 823;
}

double C275t::GetLength()
{
    return 24.5;
}
