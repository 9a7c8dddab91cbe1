/*
 * Describes a 3.5-inch CObtuseAngleGirder, catalogue index 782; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242e, CObtuseAngleGirder, kVersionableSchema)

C242e::C242e(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242e::GetCatalogueIndex()
{
    return 782;
}

double C242e::GetLength()
{
    return 3.5;
}
