/*
 * Describes a 12.5-inch CObtuseAngleGirder, catalogue index 791; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242q, CObtuseAngleGirder, kVersionableSchema)

C242q::C242q(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242q::GetCatalogueIndex()
{
    return 791;
}

double C242q::GetLength()
{
    return 12.5;
}
