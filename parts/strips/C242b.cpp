/*
 * Describes a 2-inch CObtuseAngleGirder, catalogue index 779; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242b, CObtuseAngleGirder, kVersionableSchema)

C242b::C242b(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242b::GetCatalogueIndex()
{
    return 779;
}

double C242b::GetLength()
{
    return 2.0;
}
