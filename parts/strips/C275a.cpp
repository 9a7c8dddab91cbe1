/*
 * Describes a 1.5-inch CNarrowAngleGirder, catalogue index 806; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275a, CNarrowAngleGirder, kVersionableSchema)

C275a::C275a(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275a::GetCatalogueIndex()
{
    return 806;
}

double C275a::GetLength()
{
    return 1.5;
}
