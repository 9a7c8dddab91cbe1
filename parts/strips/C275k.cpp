/*
 * Describes a 7.5-inch CNarrowAngleGirder, catalogue index 815; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275k, CNarrowAngleGirder, kVersionableSchema)

C275k::C275k(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275k::GetCatalogueIndex()
{
    return 815;
}

double C275k::GetLength()
{
    return 7.5;
}
