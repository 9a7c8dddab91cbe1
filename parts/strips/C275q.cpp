/*
 * Describes a 12.5-inch CNarrowAngleGirder, catalogue index 820; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275q, CNarrowAngleGirder, kVersionableSchema)

C275q::C275q(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275q::GetCatalogueIndex()
{
    return 820;
}

double C275q::GetLength()
{
    return 12.5;
}
