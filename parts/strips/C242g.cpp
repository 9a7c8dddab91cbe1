/*
 * Describes a 4.5-inch CObtuseAngleGirder, catalogue index 784; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242g, CObtuseAngleGirder, kVersionableSchema)

C242g::C242g(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242g::GetCatalogueIndex()
{
    return 784;
}

double C242g::GetLength()
{
    return 4.5;
}
