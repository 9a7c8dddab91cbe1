/*
 * Describes an 11.5-inch CNarrowAngleGirder, catalogue index 819; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C275p, CNarrowAngleGirder, kVersionableSchema)

C275p::C275p(CModel* model) : CNarrowAngleGirder(model)
{
    SetUpFromModel(model);
}

int C275p::GetCatalogueIndex()
{
    return 819;
}

double C275p::GetLength()
{
    return 11.5;
}
