/*
 * Describes a 9.5-inch CObtuseAngleGirder, catalogue index 789; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242n, CObtuseAngleGirder, kVersionableSchema)

C242n::C242n(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242n::GetCatalogueIndex()
{
    return 789;
}

double C242n::GetLength()
{
    return 9.5;
}
