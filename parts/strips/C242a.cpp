/*
 * Describes a 1.5-inch CObtuseAngleGirder, catalogue index 778; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242a, CObtuseAngleGirder, kVersionableSchema)

C242a::C242a(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242a::GetCatalogueIndex()
{
    return 778;
}

double C242a::GetLength()
{
    return 1.5;
}
