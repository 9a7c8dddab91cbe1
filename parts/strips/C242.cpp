/*
 * Describes a 1-inch CObtuseAngleGirder, catalogue index 777; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242, CObtuseAngleGirder, kVersionableSchema)

C242::C242(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242::GetCatalogueIndex()
{
    return 777;
}

double C242::GetLength()
{
    return 1.0;
}
