/*
 * Describes a 5.5-inch CNarrowAngleGirder, catalogue index 813; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275h, CNarrowAngleGirder, kVersionableSchema)

C275h::C275h(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275h::GetCatalogueIndex()
{
    return 813;
}

double C275h::GetLength()
{
    return 5.5;
}
